#include "framework/dialogs/clear_menu.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"

namespace qdl {
namespace {

constexpr double starPitch = 96;
constexpr double rowDrop = 128; ///< from the centre of the screen to the buttons
constexpr double buttonPitch = 88;
constexpr Vec2 shareOffset{76, 64}; ///< in from the right edge, and down from the row or the top edge
constexpr double leastBottomMargin = 44;
constexpr Millis themeEndFade = 250ms;

/// A run of next levels of `mode` ends after every `nThemeLevels`-th map, and at the last map of the theme.
bool endsTheRun(const Context& context, const MenuMode& mode) {
    const GameModel& GM = context.GM;
    const bool isLastOfTheme = GM.indexMap >= mode.tLevelLayout.shownPerTheme();
    return GM.nThemeLevels <= 0 || GM.indexMap % GM.nThemeLevels == 0 || isLastOfTheme;
}

void playNextLevel(const Context& context) {
    const GameModel& GM = context.GM;
    const MenuMode* mode = context.build.family().findMode(context.globals.gamemode);
    if (!mode || endsTheRun(context, *mode))
        return goToMenu(context, themeEndFade);
    handOver(context, *mode, levelRequest(context, *mode, GM.indexLevel + 1, GM.indexMap + 1, context.globals.tileSet));
    restartGame(context);
}

void shareScore(const Context& context, const Handle<Group>& layer) {
    context.log.logEvent("tap_share");
    const std::string& pattern = context.GM.shrmsg[context.globals.gamemode];
    context.framework.share.openPanel(layer, replaceText(pattern, "SCORE", std::to_string(context.globals.score)));
}

void addStars(const Context& context, const Handle<Group>& layer, int won) {
    for (int index = 0; index < FamilyProgress::mostStars; ++index)
        genImageQDL(context, layer, index < won ? theme::star : theme::emptyStar,
                    {.at = context.platform.screen.centre() + Vec2{starPitch * (index - 1), 0}});
}

} // namespace

void genClearMenu(const Context& context, const Handle<Group>& parent, int curStar) {
    const Screen& screen = context.platform.screen;
    const auto layer = genModalLayer(context, parent);
    const double rowY = std::min(screen.DCY + rowDrop, screen.DB - leastBottomMargin);
    const auto addWayOut = [&](const char* name, const SheetCell& cell, int slot, void (*leave)(const Context&)) {
        const Vec2 place{screen.DCX + buttonPitch * slot, rowY};
        genButtonQDL(context, layer, cell, {.name = name, .at = place})->touchEnded = [&context, layer, leave] {
            layer->remove();
            leave(context);
        };
    };
    addWayOut("menu", theme::menu, -1, [](const Context& app) { goToMenu(app); });
    addWayOut("retry", theme::roundRetry, 0, restartGame);
    addWayOut("next", theme::next, 1, playNextLevel);

    // A landscape screen has no room below the row.
    const Vec2 sharePlace{screen.DR - shareOffset.x, (context.build.isLandscape() ? screen.DT : rowY) + shareOffset.y};
    genButtonQDL(context, layer, theme::share,
                 {.name = "share", .at = sharePlace, .touchEnded = [&context, layer] { shareScore(context, layer); }});
    addStars(context, layer, curStar);
}

} // namespace qdl
