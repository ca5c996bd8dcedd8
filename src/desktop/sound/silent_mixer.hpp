#pragma once

#include "platform/audio/mixer.hpp"

#include <map>

namespace qdl {

class Console;

/// Makes no sound, but knows how long each one lasts, so that the game runs as it would with a sound card.
class SilentMixer : public Mixer {
public:
    explicit SilentMixer(const Console& console) : console_(console) {}

    std::optional<Millis> play(int channel, const std::filesystem::path& file, bool isEndless) override;
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}
    void setPaused(bool /*isPaused*/) override {}

protected:
    /// Called for a file that looks sound. Throws an Error if it is not: the file then gets a console line, once.
    virtual void start(int /*channel*/, const std::filesystem::path& /*file*/, bool /*isEndless*/) {}

private:
    const Console& console_;
    std::map<std::string, std::optional<Millis>> lengths_; ///< Empty for a broken file.
};

} // namespace qdl
