/*
 * Lays a dark page over the menu with a horizontal strip of cards, a swipe hint and a back button.
 * The same class serves two uses, told apart by mode_: null gives the choice of modes under the
 * logo, and a mode gives its themes or levels above its icon and name. onAdded() creates the
 * strip, so cards can be added only once the overlay has a parent.
 */
#include "screens/menu/card_overlay.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "screens/mode_table.hpp"
#include "screens/pictures.hpp"

namespace qdl {
namespace {

constexpr double modeStripHeight = 140;
constexpr double levelStripHeight = 180; ///< with room for the best scores under the cards
constexpr double stripPadding = 10;
constexpr double stripFriction = 0.74;
constexpr double bannerScale = 0.8;
constexpr double iconScale = 0.75;

} // namespace

void CardOverlay::onAdded() {
    const Screen& screen = context_.platform.screen;
    const auto page = handleOf(*this);
    // The veil goes in first so that everything added later lies over it.
    genLayerBlack(context_, page);
    if (mode_ != nullptr) {
        // A taller strip, set higher, leaves space for the mode's icon and name below it.
        addStrip(screen.DCY - 68, levelStripHeight, std::nullopt);
        addModeTitle(*mode_);
    } else {
        addStrip(screen.DCY - 12, modeStripHeight, Color::black(0.35));
        genImageQDL(context_, page, title::logo, {.at = {screen.DCX, screen.DT / 2 + 40}, .scale = bannerScale});
    }
    genImageQDL(context_, page, picture::swipeHint, {.at = {screen.DR - 64, screen.DCY + (mode_ ? 50 : 86)}});
    // The callback is moved out of the overlay, so this may run only once for each overlay.
    genButtonQDL(context_, page, theme::back,
                 {.name = "back", .at = {screen.DL + 60, screen.DB - 36}, .touchEnded = std::move(onBack_)});
}

Handle<Card> CardOverlay::addCard(const SheetCell& face) {
    // Cards stand side by side, each centred in a slot as wide as Card::side: the first at 0.5
    // sides, the third at 2.5. The count goes up with each card, so the order of the calls is the
    // order on the strip.
    const Vec2 place{(cardCount_++ + 0.5) * Card::side, strip_->localBounds().height() / 2};
    return strip_->content()->makeAt<Card>(place, context_, face);
}

// The strip spans the whole width of the screen; without a background the veil alone shows behind
// the cards.
void CardOverlay::addStrip(double y, double height, std::optional<Color> background) {
    const Screen& screen = context_.platform.screen;
    strip_ = makeAt<ScrollView>({screen.DCX, y}, ScrollViewOptions{.size = {screen.DDW, height},
                                                                   .axis = Axis::horizontal,
                                                                   .paddingBefore = stripPadding,
                                                                   .paddingAfter = stripPadding,
                                                                   .background = background,
                                                                   .friction = stripFriction});
}

void CardOverlay::addModeTitle(const MenuMode& mode) {
    const Screen& screen = context_.platform.screen;
    genImageQDL(context_, handleOf(*this), picture::modeCard(mode.tModeIcon),
                {.at = {screen.DCX, screen.DB - 88}, .scale = iconScale});
    genFittedLabel(handleOf(*this), context_.texts.ofMode(mode.code, "mode"),
                   Rect::around({screen.DCX, screen.DB - 26}, {200, 34}), {.size = 26, .color = theme::paleYellow});
}

} // namespace qdl
