/*
 * Places translucent arrow buttons round the screen's centre from a constant table. Lifting a
 * finger from one stores its direction in `GM.ctrl_single` and writes its word to the console.
 */
#include "framework/spare/direction_pad.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

struct Arrow {
    Vec2 corner; ///< -1, 0 or 1 along each axis of the screen
    SheetCell cell;
    PadDirection direction;
    const char* word;
};

// Up and down each appear at both sides, so two buttons share the name "pad.Up" and two share
// "pad.Down".
constexpr std::array arrows{
    Arrow{{-1, -1}, theme::up, PadDirection::U, "Up"},    Arrow{{1, -1}, theme::up, PadDirection::U, "Up"},
    Arrow{{-1, 1}, theme::down, PadDirection::D, "Down"}, Arrow{{1, 1}, theme::down, PadDirection::D, "Down"},
    Arrow{{-1, 0}, theme::left, PadDirection::L, "Left"}, Arrow{{1, 0}, theme::right, PadDirection::R, "Right"},
};
constexpr double inset = 40;
constexpr double arrowAlpha = 0.75;

} // namespace

void genController(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    for (const Arrow& arrow : arrows) {
        // With a `DDW` of 400, a corner of -1 gives -(200 - 40) = -160 from the centre; 0 stays on
        // the centre line.
        const Vec2 offset{arrow.corner.x * (screen.DDW / 2 - inset), arrow.corner.y * (screen.DDH / 2 - inset)};
        const auto button = genButtonQDL(context, parent, arrow.cell,
                                         {.name = std::string("pad.") + arrow.word, .at = screen.centre() + offset});
        button->alpha = arrowAlpha;
        // The arrow is copied, but `context` is held by reference and must outlive the button.
        button->touchEnded = [&context, arrow] {
            context.GM.ctrl_single = arrow.direction;
            context.platform.console.line(arrow.word);
        };
    }
}

} // namespace qdl
