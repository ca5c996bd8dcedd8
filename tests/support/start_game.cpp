#include "support/start_game.hpp"

#include "framework/map_paths.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "platform/base/error.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr int slotsOfTheme = 64;

bool isArcadeGame(ModeCode mode) {
    return mode > ModeCode::Arcade;
}

MapKind mapKindOf(ModeCode mode) {
    return mode == ModeCode::Ydov || mode == ModeCode::Yket ? MapKind::onepiece : MapKind::combined;
}

void chooseRoom(const Context& context, const GameChoice& choice) {
    context.globals.prevGamemode = std::exchange(context.globals.gamemode, ModeCode::Arcade);
    context.GM.ArcadeMode = choice.mode;
    context.GM.ArcadeTheme = choice.theme;
    context.GM.indexArcadeMap = choice.level;
}

void chooseLevel(const Context& context, const GameChoice& choice) {
    context.globals.gamemode = choice.mode;
    context.globals.lldbid = static_cast<int>(std::ranges::find(sheepModes, choice.mode) - sheepModes.begin()) + 1;
    context.GM.Theme_Levels = slotsOfTheme;
    context.GM.indexLevel = (choice.theme - 1) * slotsOfTheme + choice.level;
    context.GM.indexMap = choice.level;
    context.GM.MapType = mapKindOf(choice.mode);
}

} // namespace

void enterPlayScene(drive::Driver& driver, const GameChoice& choice) {
    const Context& context = driver.context();
    context.saveBox.lngset = context.globals.lng;
    context.clock.initFPS();
    context.globals.tileSet = {choice.theme, choice.theme, choice.theme};
    context.GM.isArcadeON = isArcadeGame(choice.mode);
    (context.GM.isArcadeON ? chooseRoom : chooseLevel)(context, choice);
    setMap(context.GM, AppCode::YRBlia, context.globals.gamemode, context.GM.MapType);

    SceneManager& scenes = driver.platform().scenes;
    scenes.gotoScene(context.GM.scngp);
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
    if (!scene || !scene->play())
        throw Error("no game is on in the scene " + driver.scene());
    return *scene->play();
}

} // namespace qdl
