#include "framework/dialogs/tutorial_layer.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr double sideMargin = 20;
constexpr TextStyle modeTitleStyle{.size = 60, .color = theme::yellow};
constexpr TextStyle hintStyle{.size = 24};

struct Layout {
    double titleY;
    double hintTop;
    double hintBottom;
    Vec2 ok;
    Vec2 back;
};

Layout layoutFor(const Context& context) {
    const Screen& screen = context.platform.screen;
    const Vec2 back{screen.DL + 58, screen.DB - 35};
    if (context.build.isLandscape())
        return {screen.DT + 80, screen.DCY - 42, screen.DCY + 54, {screen.DR - 64, screen.DB - 56}, back};
    return {
        screen.DT / 2 + 95, screen.DCY - 100, screen.DCY + 60, {screen.DCX, screen.DCY + 120 - screen.OY / 2}, back};
}

} // namespace

Handle<Group> newLayer(const Context& context, const Handle<Group>& parent, const TutorialOptions& options) {
    const Screen& screen = context.platform.screen;
    const Layout layout = layoutFor(context);
    const auto layer = genModalLayer(context, parent);
    context.GM.ingmtut = true;

    const Rect hintBox{sideMargin, layout.hintTop, screen.DCW - sideMargin, layout.hintBottom};
    genLine(layer, options.title, {screen.DCX, layout.titleY}, hintBox.width(), modeTitleStyle);
    genFittedLabel(layer, options.text, hintBox, hintStyle);

    genButtonQDL(context, layer, theme::play, {.name = "ok", .at = layout.ok})->touchEnded = [layer, &GM = context.GM] {
        layer->remove();
        GM.pausing = GM.ingmtut = false;
        GM.resuming = true;
    };
    if (!options.isHideReturn)
        genButtonQDL(context, layer, theme::back,
                     {.name = "back", .at = layout.back, .touchEnded = [&context] { goToMenu(context); }});
    return layer;
}

} // namespace qdl
