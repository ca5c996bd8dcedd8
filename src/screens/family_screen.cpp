/*
 * Saves the box when a screen ends and turns the video flags of the ads into muting and resuming.
 */
#include "screens/family_screen.hpp"

#include "framework/context.hpp"
#include "framework/volume.hpp"
#include "services/services.hpp"

#include <utility>

namespace qdl {

void FamilyScreen::destroy() {
    context_.saveBox.save();
}

void FamilyScreen::muteForVideos() const {
    // Reading a flag clears it, so one event acts once. Muting comes first, so that if both flags
    // are up in one frame the sound ends up on.
    if (std::exchange(services_.ads.isVideoAdWillPlay, false))
        tglAudio(context_, AudioMode::mute);
    if (std::exchange(services_.ads.isVideoAdViewEnd, false))
        tglAudio(context_, AudioMode::resume);
}

} // namespace qdl
