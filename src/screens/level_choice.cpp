/*
 * Turns a level number into a request for the play scene and then changes to that scene. The
 * request has to be handed over before the scene changes, which is the order setLevel() keeps.
 */
#include "screens/level_choice.hpp"

#include "core/mode_table.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"

namespace qdl {

void chooseLevel(const Context& context, int level, const MenuMode& mode) {
    const LevelLayout& layout = mode.tLevelLayout;
    const int theme = layout.themeOf(level);
    handOver(context, levelRequest(context, mode, level, layout.placeInTheme(level), {theme, theme, theme}));
}

void gotoGame(const Context& context) {
    context.saveFile.setChosenBoard(context.build.APP_MODE, context.build.APP_MASTER);
    const DebugSwitches& debug = context.build.debug;
    // Both switches must be on; otherwise the play scene follows.
    const bool skipsPlay = debug.DEBUG_ON && debug.DEBUG_GameOverScene;
    crossFadeTo(context, skipsPlay ? context.GM.scngov : context.GM.scngp);
}

void setLevel(const Context& context, int level, const MenuMode& mode) {
    chooseLevel(context, level, mode);
    gotoGame(context);
}

} // namespace qdl
