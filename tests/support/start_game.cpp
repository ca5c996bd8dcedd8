/*
 * Puts the driver straight into a running game. enterPlayScene prepares the shared context, files
 * the request for a room or a level, and changes the scene; startGame then looks up the Play of
 * that scene and closes the tutorial if asked to. A failure on the way is thrown as Error, so
 * callers get a game or an exception.
 */
#include "support/start_game.hpp"

#include "core/sheep_arcade.hpp"
#include "framework/maps/level_request.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "platform/base/error.hpp"
#include "screens/level_choice.hpp"
#include "screens/menu/game_start.hpp"
#include "screens/mode_table.hpp"

namespace qdl {
namespace {

void askForRoom(const Context& context, const GameChoice& choice) {
    handOver(context, arcadeRequest(context, choice.mode, choice.level, choice.theme));
}

void askForLevel(const Context& context, const GameChoice& choice) {
    const MenuMode& mode = menuMode(context.build.family(), choice.mode);
    chooseMode(context, mode);
    // The menu counts levels through all themes: with 20 a theme, level 3 of theme 2 is (2 - 1) *
    // 20 + 3 = 23.
    chooseLevel(context, (choice.theme - 1) * mode.tLevelLayout.perTheme + choice.level, mode);
}

} // namespace

void enterPlayScene(drive::Driver& driver, const GameChoice& choice) {
    const Context& context = driver.context();
    context.saveBox.lngset = context.globals.lng;
    context.clock.initFPS();
    // Has to come before the request, which is handed over anew right below.
    resetHandOver(context);
    (isArcadeGame(choice.mode) ? askForRoom : askForLevel)(context, choice);

    SceneManager& scenes = driver.platform().scenes;
    scenes.gotoScene(context.GM.scngp);
    // The change takes frames, and until it is over the current scene need not be the play scene
    // that currentPlay looks for.
    if (!driver.runUntil([&scenes] { return !scenes.isChanging(); }))
        throw Error("the change of scene does not end");
}

Play& startGame(drive::Driver& driver, const GameChoice& choice) {
    enterPlayScene(driver, choice);
    Play& play = currentPlay(driver);
    if (choice.closesTutorial)
        driver.tap("ok");
    return play;
}

Play& currentPlay(drive::Driver& driver) {
    const auto* scene = dynamic_cast<PlayScene*>(driver.platform().scenes.current());
    // The cast gives null for any other scene, and a play scene may itself hold no game.
    if (!scene || !scene->play())
        throw Error("no game is on in the scene " + driver.scene());
    return *scene->play();
}

} // namespace qdl
