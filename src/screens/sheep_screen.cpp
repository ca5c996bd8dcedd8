#include "screens/sheep_screen.hpp"

#include "framework/context.hpp"
#include "framework/volume.hpp"
#include "services/services.hpp"

#include <utility>

namespace qdl {

void crossFadeTo(const Context& context, const std::string& scene, Millis time) {
    context.platform.scenes.gotoScene(scene, {.effect = SceneEffect::crossFade, .time = time});
}

void SheepScreen::destroy() {
    context_.saveBox.save();
}

void SheepScreen::enter(SceneKind kind) const {
    context_.GM.cur_scn = kind;
    context_.GM.gpscene = context_.platform.scenes.currentName();
    context_.platform.scenes.removePrevious();
}

void SheepScreen::muteForVideos() const {
    if (std::exchange(services_.ads.isVideoAdWillPlay, false))
        tglAudio(context_, AudioMode::mute);
    if (std::exchange(services_.ads.isVideoAdViewEnd, false))
        tglAudio(context_, AudioMode::resume);
}

} // namespace qdl
