/*
 * Switches scenes and holds or releases the running game, keeping the flags in GM in step with the
 * platform's managed timers and physics.
 */
#include "framework/game_flow.hpp"

#include "framework/context.hpp"
#include "framework/loader_scene.hpp"
#include "framework/scene_ui/scene_ui.hpp"

namespace qdl {

void enterScene(const Context& context, SceneKind kind) {
    context.GM.cur_scn = kind;
    // The loader scene goes back to this name on a restart. It does not call enterScene itself, so
    // the name of the play scene survives the detour.
    context.GM.gpscene = context.platform.scenes.currentName();
    context.platform.scenes.removePrevious();
}

void crossFadeTo(const Context& context, const std::string& scene, Millis time) {
    context.platform.scenes.gotoScene(scene, {SceneEffect::crossFade, time});
}

void pauseGame(const Context& context) {
    context.GM.pausing = true;
    context.platform.managed.pause();
    // Physics is paused and resumed only while gpphyON is set, so the flag has to keep its value
    // from pause to resume.
    if (context.GM.gpphyON)
        context.platform.physics.pause();
}

void resumeGame(const Context& context) {
    context.platform.console.line("resumeGame called");
    if (const auto& sceneUi = context.framework.sceneUi)
        sceneUi->showPauseButton();
    context.platform.managed.resume();
    if (context.GM.gpphyON)
        context.platform.physics.resume();
    context.GM.pausing = false;
    context.GM.resuming = true;
}

void restartGame(const Context& context) {
    context.GM.lvdone = false;
    crossFadeTo(context, LoaderScene::sceneName, leavingTime);
}

void goToMenu(const Context& context, Millis crossFade) {
    crossFadeTo(context, context.GM.scnmnu, crossFade);
}

} // namespace qdl
