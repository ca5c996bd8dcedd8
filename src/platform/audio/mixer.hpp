#pragma once

#include "platform/time/millis.hpp"

#include <filesystem>
#include <optional>

namespace qdl {

/// The back end that makes sound. Channels count from 1.
class Mixer {
public:
    virtual ~Mixer() = default;

    /// Replaces whatever `channel` plays. Returns the length of one pass, or nothing when the file cannot be played.
    /// An endless sound is music: it is streamed.
    virtual std::optional<Millis> play(int channel, const std::filesystem::path& file, bool isEndless) = 0;
    virtual void stop(int channel) = 0;
    /// From 0 to 1.
    virtual void setVolume(int channel, double volume) = 0;
    /// Holds every channel while the app is suspended.
    virtual void setPaused(bool isPaused) = 0;
};

} // namespace qdl
