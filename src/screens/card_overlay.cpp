/*
 * Lays out a modal page: a dark layer, a strip of cards across the full width, a title, a swipe
 * hint and the back button. Whether a mode was given decides between the two looks, that of the
 * modes and that of one mode's levels. `onAdded` builds the page and its strip, so cards can be
 * added after that, and they line up from left to right.
 */
#include "screens/card_overlay.hpp"

#include "core/mode_table.hpp"
#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "screens/pictures.hpp"
#include "screens/places.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double stripPadding = 10;
constexpr double stripFriction = 0.74;
constexpr double bannerScale = 0.8;
constexpr double modeIconScale = 0.75;
constexpr double swipeHintInset = 64; ///< from the right edge

/// Above the bottom edge: beside the back button on a wide screen, above it on an upright one.
struct TitleRise {
    double icon;
    double name;
};
constexpr TitleRise wideTitle{88, 26};
constexpr TitleRise uprightTitle{144, 80};

constexpr Vec2 modeNameSize{200, 34};
constexpr TextStyle modeNameStyle{.size = 26, .color = theme::paleYellow};

} // namespace

void CardOverlay::onAdded() {
    // `y` and `hintY` belong together: the hint sits 28 below the strip's lower edge in both
    // looks. For the modes that edge is at -12 + 70 = 58 and the hint at 86, for the levels at -68
    // + 90 = 22 and 50. The levels' half height of 90 also holds the score plate, which reaches 86
    // below a card's centre.
    constexpr StripLook ofModes{.y = -12, .height = 140, .hintY = 86, .background = Color::black(0.35)};
    constexpr StripLook ofLevels{.y = -68, .height = 180, .hintY = 50}; // With room for the best scores.
    const StripLook& look = mode_ ? ofLevels : ofModes;
    const Screen& screen = context_.platform.screen;
    const auto page = handleOf(*this);

    genLayerBlack(context_, page);
    addStrip(look);
    // The logo shrinks below 0.8 when the window is too narrow for it: a window half as wide as
    // the logo gives 0.5.
    if (mode_)
        addModeTitle(*mode_);
    else
        genImageQDL(context_, page, title::logo,
                    {.at = place::heading(screen), .scale = std::min(bannerScale, screen.DDW / title::logo.width)});
    breathe(context_.platform.plain, genImageQDL(context_, page, picture::swipeHint,
                                                 {.at = {screen.DR - swipeHintInset, screen.DCY + look.hintY}}));
    // The callback is moved into the button, so `onBack_` no longer holds it after this.
    genButtonQDL(context_, page, theme::back,
                 {.name = "back",
                  .at = place::backButton(screen),
                  .shortcuts = {.back = true},
                  .touchEnded = std::move(onBack_)});
}

Handle<Card> CardOverlay::addCard(const SheetCell& face) {
    // Cards touch without a gap: with a side of 128 the centres are at 64, 192, 320 and so on. The
    // counter goes up here, so the order of the calls is the order on the strip.
    const Vec2 centre{(cardCount_++ + 0.5) * Card::side, strip_->localBounds().height() / 2};
    return strip_->content()->makeAt<Card>(centre, context_, face);
}

void CardOverlay::addStrip(const StripLook& look) {
    const Screen& screen = context_.platform.screen;
    const ScrollViewOptions options{.size = {screen.DDW, look.height},
                                    .axis = Axis::horizontal,
                                    .paddingBefore = stripPadding,
                                    .paddingAfter = stripPadding,
                                    .background = look.background,
                                    .friction = stripFriction};
    strip_ = makeAt<ScrollView>({screen.DCX, screen.DCY + look.y}, options);
}

void CardOverlay::addModeTitle(const MenuMode& mode) {
    const Screen& screen = context_.platform.screen;
    const TitleRise rise = context_.build.isLandscape() ? wideTitle : uprightTitle;
    genImageQDL(context_, handleOf(*this), picture::modeCard(mode.tModeIcon),
                {.at = {screen.DCX, screen.DB - rise.icon}, .scale = modeIconScale});
    genFittedLabel(handleOf(*this), context_.texts.ofMode(mode.code, "mode"),
                   Rect::around({screen.DCX, screen.DB - rise.name}, modeNameSize), modeNameStyle);
}

} // namespace qdl
