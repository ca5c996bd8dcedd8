/*
 * Builds one card out of a back, a button with the face, and optional marks that are added on top
 * in the order of the calls. The card has to be added to its parent before it is named or marked,
 * because `onAdded` makes the button and the back that the rest builds on.
 */
#include "screens/card.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "screens/pictures.hpp"

namespace qdl {
namespace {

// From the card's centre.
constexpr Vec2 lockPlace{0, 24};
constexpr Vec2 starsPlace{0, -34};
constexpr Vec2 pricePlace{-34, 36};
constexpr Rect numberBox = Rect::around({33, 35}, {36, 30});
// Spans 64 to 86 below the centre, so it hangs just outside the card, whose edge is at 128 / 2 =
// 64.
constexpr Rect scoreBox = Rect::around({0, 75}, {64, 22});

constexpr double starsScale = 0.75;
constexpr Rect priceBox = Rect::around({}, {34, 20}); ///< on the badge's dark plate
constexpr TextStyle numberStyle{.size = 24};
constexpr TextStyle priceStyle{.size = 16, .color = theme::paleYellow};
constexpr double scoreTextSize = 17;

} // namespace

void Card::onAdded() {
    genImageQDL(context_, handleOf(*this), picture::cardBack);
    button_ = genButtonQDL(context_, handleOf(*this), face_, {});
}

// Needs `button_`, which exists from `onAdded` on. A second call replaces the name and the action.
void Card::onTap(std::string buttonName, Callback action) {
    button_->name = std::move(buttonName);
    button_->touchEnded = std::move(action);
}

void Card::addLock() {
    genImageQDL(context_, handleOf(*this), picture::lock, {.at = lockPlace});
}

void Card::addStars(int lit) {
    genImageQDL(context_, handleOf(*this), picture::stars(lit), {.at = starsPlace, .scale = starsScale});
}

void Card::addNumber(int number) {
    genFittedLabel(handleOf(*this), std::to_string(number), numberBox, numberStyle);
}

void Card::addBestScore(int score) {
    genLightPlate(handleOf(*this), scoreBox);
    genRedLabel(handleOf(*this), std::to_string(score), scoreBox, scoreTextSize);
}

void Card::addPrice(int coins) {
    // Picture and amount share a group, so that they shake and vanish together; `priceBox` is
    // therefore measured from the badge's centre, not the card's.
    priceBadge_ = makeAt<Group>(pricePlace);
    genImageQDL(context_, priceBadge_, theme::priceBadge);
    genFittedLabel(priceBadge_, std::to_string(coins), priceBox, priceStyle);
}

void Card::refuse() const {
    // A card that never got a price has no badge, and nothing happens.
    if (priceBadge_)
        shakeNo(context_.platform.plain, priceBadge_, pricePlace.x);
}

void Card::removePrice() {
    priceBadge_->remove();
}

} // namespace qdl
