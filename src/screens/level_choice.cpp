#include "screens/level_choice.hpp"

#include "core/mode_table.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/map_paths.hpp"

namespace qdl {

void chooseLevel(const Context& context, int level, const MenuMode& mode) {
    GameModel& GM = context.GM;
    const LevelLayout& layout = mode.tLevelLayout;
    const int theme = layout.themeOf(level);
    context.globals.tileSet = {theme, theme, theme};
    GM.indexMap = layout.placeInTheme(level);
    GM.indexLevel = level;
    GM.indexTheme = theme;
    GM.MapType = mode.tModeMapType;
    setMap(context, context.build.APP_MASTER, mode.code, GM.MapType);
    GM.playRequest = levelRequest(context, mode.code);
}

void gotoGame(const Context& context) {
    context.saveFile.setChosenBoard(context.build.APP_MODE, context.build.APP_MASTER);
    const DebugSwitches& debug = context.build.debug;
    const bool skipsPlay = debug.DEBUG_ON && debug.DEBUG_GameOverScene;
    crossFadeTo(context, skipsPlay ? context.GM.scngov : context.GM.scngp);
}

void setLevel(const Context& context, int level, const MenuMode& mode) {
    chooseLevel(context, level, mode);
    gotoGame(context);
}

} // namespace qdl
