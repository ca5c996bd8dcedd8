/*
 * Saves the box when a screen is destroyed, and turns each video flag of the ads into a single
 * mute or resume, as `std::exchange` clears it on reading.
 */
#include "screens/sheep_screen.hpp"

#include "framework/context.hpp"
#include "framework/volume.hpp"
#include "services/services.hpp"

#include <utility>

namespace qdl {

void SheepScreen::destroy() {
    context_.saveBox.save();
}

void SheepScreen::muteForVideos() const {
    if (std::exchange(services_.ads.isVideoAdWillPlay, false))
        tglAudio(context_, AudioMode::mute);
    // Comes second, so that the sound ends up on when both flags are set in one frame.
    if (std::exchange(services_.ads.isVideoAdViewEnd, false))
        tglAudio(context_, AudioMode::resume);
}

} // namespace qdl
