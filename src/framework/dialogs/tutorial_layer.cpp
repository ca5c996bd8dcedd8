/*
 * Builds the modal layer that explains a game: a ribbon title, a hint on a plate, "ok", and "back"
 * unless the options hide it. layoutFor turns the screen's edges into places for one orientation,
 * newLayer makes the parts there, and plateAround measures the finished hint. From then on the
 * buttons' handlers are in control: "ok" removes the layer and moves GM from pausing to resuming,
 * while "back" starts the fade to the menu.
 */
#include "framework/dialogs/tutorial_layer.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "framework/ui/title_ribbon.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double sideMargin = 20;
constexpr Vec2 plateMargin{16, 8};
constexpr double modeTitleScale = 1.7;
constexpr TextStyle hintStyle{.size = 24};

/// The hint's box, from its top to its bottom, in points about the screen's middle line.
struct Band {
    double top;
    double bottom;
};

constexpr Vec2 backInset{58, 35};         ///< from the bottom left corner
constexpr double landscapeTitleDrop = 62; ///< below the top edge
constexpr Band landscapeHint{-42, 54};
constexpr Vec2 landscapeOkInset{64, 56}; ///< from the bottom right corner
constexpr double portraitTitleDrop = 95; ///< below half the top edge
constexpr Band portraitHint{-100, 60};
constexpr double portraitOkDrop = 120; ///< below the middle line, less half the screen's origin

struct Layout {
    double titleY;
    double hintTop;
    double hintBottom;
    Vec2 ok;
    Vec2 back;
};

// Both orientations share the place of "back"; the rest differs. Portrait counts only half of the
// top edge: with DT at -40 the title lies at -20 + 95 = 75, while landscape puts it at -40 + 62 =
// 22.
Layout layoutFor(const Context& context) {
    const Screen& screen = context.platform.screen;
    const Vec2 back{screen.DL + backInset.x, screen.DB - backInset.y};
    if (context.build.isLandscape())
        return {.titleY = screen.DT + landscapeTitleDrop,
                .hintTop = screen.DCY + landscapeHint.top,
                .hintBottom = screen.DCY + landscapeHint.bottom,
                .ok = Vec2{screen.DR, screen.DB} - landscapeOkInset,
                .back = back};
    return {.titleY = screen.DT / 2 + portraitTitleDrop,
            .hintTop = screen.DCY + portraitHint.top,
            .hintBottom = screen.DCY + portraitHint.bottom,
            .ok = {screen.DCX, screen.DCY + portraitOkDrop - screen.OY / 2},
            .back = back};
}

/// The game shows through the veil, and would otherwise run into the words.
Rect plateAround(const Text& hint) {
    // The ink's bounds are relative to the hint's own position, hence the added hint.x and hint.y.
    // The plate is centred on hint.x: ink 200 wide gives a reach of 116 and a plate 232 wide.
    const Rect ink = hint.inkBounds();
    const double reach = ink.width() / 2 + plateMargin.x;
    return {hint.x - reach, hint.y + ink.top - plateMargin.y, hint.x + reach, hint.y + ink.bottom + plateMargin.y};
}

} // namespace

Handle<Group> newLayer(const Context& context, const Handle<Group>& parent, const TutorialOptions& options) {
    const Screen& screen = context.platform.screen;
    const Layout layout = layoutFor(context);
    const auto layer = genModalLayer(context, parent);

    const Rect hintBox{sideMargin, layout.hintTop, screen.DCW - sideMargin, layout.hintBottom};
    // Made before the hint, so that the plate keeps its place beneath the words although it can be
    // sized only once the hint exists.
    const auto ground = layer->make<Group>();
    const auto hint = genFittedLabel(layer, options.text, hintBox, hintStyle);
    genPlate(ground, plateAround(*hint));
    genRibbonTitle(context, layer, options.title,
                   {.at = {screen.DCX, layout.titleY}, .scale = modeTitleScale, .widest = hintBox.width()});

    genButtonQDL(context, layer, theme::play, {.name = "ok", .at = layout.ok, .shortcuts = {.confirm = true}})
        ->touchEnded = [layer, &GM = context.GM] {
        layer->remove();
        GM.pausing = false;
        GM.resuming = true;
    };
    // This handler leaves GM's pause flags and the layer as they are; it only starts the scene
    // change.
    if (!options.isHideReturn)
        genButtonQDL(context, layer, theme::back,
                     {.name = "back", .at = layout.back, .shortcuts = {.back = true}, .touchEnded = [&context] {
                          goToMenu(context);
                      }});
    return layer;
}

} // namespace qdl
