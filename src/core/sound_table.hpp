#pragma once

#include "platform/audio/audio.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qdl {

class Platform;

inline constexpr int musicChannel = 1;
inline constexpr int reservedChannels = 4; ///< effects stay off the channels 1 to this

/// One sound, or several that are named by a stem and a number from 1.
struct SoundGroup {
    std::string_view stem;
    int variants = 0;
};

/// A family's sounds by name. A name that it lacks is reported as missing and stays silent.
class SoundTable {
public:
    explicit SoundTable(Platform& platform) : platform_(&platform) {}

    /// Adds the files `prefix` + name + ".mp3".
    void add(std::string_view prefix, std::span<const SoundGroup> groups);

    /// Plays an effect on a free channel: `taud.play("click")`.
    void play(std::string_view name) const;
    /// Plays one of "coin1" to "coin4" for `taud.playAny("coin")`; with `count`, one of the first so many.
    void playAny(std::string_view stem, std::optional<int> count = {}) const;
    /// Loops a track on the music channel, unless that is busy.
    void playMusic(std::string_view name) const;

    /// The name of a random variant. The draw cannot shift the rules' chance.
    std::string variant(std::string_view stem, std::optional<int> count = {}) const;
    /// For `Audio::play` with a channel or a completion.
    Sound operator[](std::string_view name) const;

    const std::map<std::string, Sound, std::less<>>& sounds() const { return sounds_; }

private:
    Platform* platform_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::map<std::string, int, std::less<>> variants_;
};

} // namespace qdl
