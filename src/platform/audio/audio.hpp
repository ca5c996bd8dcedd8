#pragma once

#include "platform/base/listeners.hpp"
#include "platform/time/millis.hpp"

#include <array>
#include <optional>
#include <string>

namespace qdl {

class Assets;
class Mixer;

/// A sound file by its asset name. It is loaded when it is first played.
struct Sound {
    std::string file;

    friend bool operator==(const Sound&, const Sound&) = default;
};

struct Playback {
    std::optional<int> channel; ///< Without it, a free channel that is not reserved.
    bool isEndless = false;
    Lifetime owner;                   ///< Of the completion; the sound itself plays on.
    std::function<void()> onComplete; ///< Runs when the sound has played to its end.
};

/// The numbered channels. When a channel falls free is worked out on the game's clock, so replays do not differ.
class Audio {
public:
    static constexpr int channelCount = 32;

    Audio(Mixer& mixer, Assets& assets);

    /// Told of every sound that starts.
    Listeners<const Sound&> playListeners;

    /// Returns the channel, or nothing: playing on a busy channel is refused, and a missing file is silent.
    std::optional<int> play(const Sound& sound, Playback playback = {});
    void stop(int channel);
    bool isPlaying(int channel) const { return at(channel).isBusy; }

    /// Keeps channels 1 to `count` for those who name them.
    void reserveChannels(int count) { reserved_ = count; }
    std::optional<int> findFreeChannel() const;

    /// Volumes run from 0 to 1.
    void setVolume(int channel, double volume);
    void setVolumeOfAll(double volume);
    double volume(int channel) const { return at(channel).volume; }

    /// Lets one frame pass.
    void advance();

private:
    struct Channel {
        double volume = 1;
        bool isBusy = false;
        Millis remaining = 0ms;
        Playback playback;
    };

    Channel& at(int channel) { return channels_.at(channel - 1); }
    const Channel& at(int channel) const { return channels_.at(channel - 1); }

    Mixer& mixer_;
    Assets& assets_;
    std::array<Channel, channelCount> channels_;
    int reserved_ = 0;
};

} // namespace qdl
