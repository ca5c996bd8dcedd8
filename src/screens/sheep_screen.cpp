#include "screens/sheep_screen.hpp"

#include "framework/context.hpp"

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

} // namespace qdl
