/*
 * Builds the overlay that ends a level: a modal layer, a framed title, a row of stars, three ways
 * out and a share button. A way out removes the layer before it leaves, while sharing keeps the
 * layer and opens its panel on it. Landscape builds move the rows up to fit the share button on
 * the frame; otherwise it stands near the screen's right edge.
 */
#include "framework/dialogs/clear_menu.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/maps/level_request.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"

namespace qdl {
namespace {

// On the frame, about its centre.
constexpr double starPitch = 96;
constexpr double buttonPitch = 88;
// Unscaled; genClearMenu multiplies it by the frame's yScale to find the lower edge.
constexpr double frameHalfHeight = 160;

/// The rows on the frame. A landscape screen has no room beside or below the frame, so Share stands on it there,
/// under the other buttons.
struct Rows {
    double stars;
    double buttons;
};
constexpr Rows roomyRows{-28, 88};
// Both rows sit higher than the roomy ones, which leaves the strip around y 106 free for Share.
constexpr Rows rowsOverShare{-44, 40};
constexpr double shareRow = 106;
constexpr double shareOnFrameScale = 0.8;

constexpr Vec2 shareOffset{76, 40}; ///< in from the right edge, and down from the frame
constexpr double leastBottomMargin = 30;
constexpr Millis themeEndFade = 250ms;

void playNextLevel(const Context& context) {
    // An empty result means that no level follows, and the way then leads back to the menu with a
    // short fade.
    const auto next = nextLevelRequest(context, context.GM.playRequest);
    if (!next)
        return goToMenu(context, themeEndFade);
    handOver(context, *next);
    restartGame(context);
}

void shareScore(const Context& context, const Handle<Group>& layer) {
    context.log.logEvent("tap_share");
    // The pattern is picked by the current game mode, and the word SCORE in it gives way to the
    // number.
    const std::string& pattern = context.GM.shrmsg[context.globals.gamemode];
    context.framework.share.openPanel(layer, replaceText(pattern, "SCORE", std::to_string(context.globals.score)));
}

// The middle star is at x 0 and its neighbours at -96 and 96. With two won, indexes 0 and 1 are
// full and index 2 is empty.
void addStars(const Context& context, const Handle<Group>& frame, int won, double row) {
    for (int index = 0; index < FamilyProgress::mostStars; ++index)
        genImageQDL(context, frame, index < won ? theme::star : theme::emptyStar,
                    {.at = {starPitch * (index - 1), row}});
}

} // namespace

void genClearMenu(const Context& context, const Handle<Group>& parent, int curStar, LevelEnd end) {
    const Screen& screen = context.platform.screen;
    const auto layer = genModalLayer(context, parent);
    const auto frame = genPanelFrame(context, layer, screen.centre());
    genPanelTitle(context, frame, context.texts.get("GamePlay", end == LevelEnd::cleared ? "cleared" : "caught"));
    const bool isShareOnFrame = context.build.isLandscape();
    const Rows rows = isShareOnFrame ? rowsOverShare : roomyRows;
    // Slots count from the middle of the frame, so -1, 0 and 1 give x -88, 0 and 88. The handler
    // holds its own handle to the layer, because it runs long after this function has returned.
    const auto addWayOut = [&](const char* name, const SheetCell& cell, int slot, void (*leave)(const Context&)) {
        const Vec2 place{buttonPitch * slot, rows.buttons};
        genButtonQDL(context, frame, cell, {.name = name, .at = place})->touchEnded = [&context, layer, leave] {
            layer->remove();
            leave(context);
        };
    };
    addWayOut("menu", theme::menu, -1, [](const Context& app) { goToMenu(app); });
    addWayOut("retry", theme::roundRetry, 0, restartGame);
    addWayOut("next", theme::next, 1, playNextLevel);

    const auto share = [&context, layer] { shareScore(context, layer); };
    if (isShareOnFrame) {
        genButtonQDL(context, frame, theme::share,
                     {.name = "share", .at = {0, shareRow}, .scale = shareOnFrameScale, .touchEnded = share});
    } else {
        // Normally 40 below the scaled frame, but at least 30 above the screen's bottom. With a
        // centre at 240 and scale 1 that is 440; a bottom at 460 would pull it up to 430.
        const double belowFrame =
            std::min(screen.DCY + frameHalfHeight * frame->yScale + shareOffset.y, screen.DB - leastBottomMargin);
        genButtonQDL(context, layer, theme::share,
                     {.name = "share", .at = {screen.DR - shareOffset.x, belowFrame}, .touchEnded = share});
    }
    addStars(context, frame, curStar, rows.stars);
}

} // namespace qdl
