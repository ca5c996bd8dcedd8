#include "framework/loader_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "platform/display/text.hpp"

namespace qdl {
namespace {

constexpr TextStyle debugNoteStyle{.size = 32, .color = {1, 0, 0}};

} // namespace

void LoaderScene::create() {
    Platform& platform = context_.platform;
    platform.scenes.removePrevious();
    if (context_.build.debug.DEBUG_ON)
        view()->makeAt<Text>(platform.screen.centre(), "Loading", debugNoteStyle);
    resumeGame(context_);
    // A level that the menu puts together can only be started again by the menu.
    platform.scenes.gotoScene(context_.GM.quickStart ? context_.GM.scnmnu : context_.GM.gpscene);
}

} // namespace qdl
