/*
 * Answers a request to play with the file's length, measured once per path, and leaves the sound
 * itself to `start`.
 */
#include "desktop/sound/silent_mixer.hpp"

#include "desktop/sound/mp3_length.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

namespace qdl {

std::optional<Millis> SilentMixer::play(int channel, const std::filesystem::path& file, bool isEndless) {
    stop(channel);
    // An empty length found here means that the file failed before, so it is neither tried nor
    // reported again.
    const auto [entry, isNew] = lengths_.try_emplace(file.native());
    auto& length = entry->second;
    try {
        if (isNew)
            length = mp3Length(file);
        if (length)
            start(channel, file, isEndless);
    } catch (const Error& error) {
        console_.line(error.what());
        length.reset();
    }
    return length;
}

} // namespace qdl
