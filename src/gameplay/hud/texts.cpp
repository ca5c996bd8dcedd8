/*
 * Shows the passing texts of the HUD and moves them with transitions on the play's timeline. The
 * shared base hides a text at the centre of the screen until an `activate` places it. The pop-up
 * and the bonus then queue transitions, the last of which calls `deactivate` to hide the text
 * again. For the bonus that call also pays out the points, so they count from the landing on.
 */
#include "gameplay/hud/texts.hpp"

#include "framework/ui/effects.hpp"
#include "gameplay/play.hpp"

#include <utility>

namespace qdl {
namespace {

constexpr double shrunkScale = 0.25;
constexpr double faintAlpha = 0.85;
constexpr double bonusStart = 50;     ///< Points above the player.
constexpr double bonusPeak = 70;      ///< Points above the centre of the screen.
constexpr Vec2 gesturePlace{160, 32}; ///< From the centre of the screen.
constexpr Vec2 gestureBelow{0, 120};  ///< The same, on a screen too narrow to have it beside the player.
constexpr double gestureHalfWidth = 64;

Vec2 above(Vec2 position, double points) {
    return {position.x, position.y - points};
}

} // namespace

Announcement::Announcement(Play& game, std::string text, TextStyle style) : Text(std::move(text), style), play(game) {
    isVisible = false;
    setPosition(game.screen.centre());
}

void Announcement::showAt(Vec2 position) {
    isVisible = true;
    setPosition(position);
}

void Announcement::animate(Transition transition) {
    play.timeline.to(handleOf(*this), std::move(transition));
}

void Announcement::shrink(Transition transition) {
    transition.alpha = faintAlpha;
    transition.xScale = transition.yScale = shrunkScale;
    animate(std::move(transition));
}

FloatingText::FloatingText(Play& game, TextStyle style, Manner manner)
    : Announcement(game, "0", style), manner_(std::move(manner)) {}

void FloatingText::elastic() {
    objEase(play.timeline, handleOf(*this), ButtonEffect::elastic);
}

void FloatingText::followPlayer() {
    setPosition(above(play.p1Pos, manner_.height));
}

// The player's place is read once, so the text stays where it popped up. It holds for 500 ms
// before it starts to shrink.
void FloatingText::activate() {
    showAt(above(play.p1Pos, manner_.parting));
    shrink({.time = manner_.shrinkTime, .delay = 500ms, .onComplete = [this] { deactivate(); }});
}

// Undoes what `shrink` left behind, a scale of 0.25 and an alpha of 0.85; `activate` sets neither,
// so the next showing would start small. The callback runs last, when the text is back at rest.
void FloatingText::deactivate() {
    isVisible = false;
    setScale(1);
    alpha = 1;
    if (manner_.onHidden)
        manner_.onHidden();
}

void BonusText::activate() {
    constexpr Millis riseTime = 1000ms;
    const Vec2 score = play.hudTexts.textScore->position();
    showAt(above(play.p1Pos, bonusStart));
    setScale(1);
    // Both transitions are handed over at once. The delay of the second equals the time of the
    // first, so the flight to the score starts as the rise ends.
    alpha = faintAlpha;
    animate({.time = riseTime, .y = play.screen.DCY - bonusPeak, .alpha = 1});
    shrink({.time = 500ms, .delay = riseTime, .x = score.x, .y = score.y, .onComplete = [this] { deactivate(); }});
}

void BonusText::deactivate() {
    isVisible = false;
    // Takes the bonus and zeroes it in one step, so a second call adds nothing.
    play.gpState.curScore += std::exchange(play.gpState.addBonus, 0);
    play.globals.score = play.gpState.curScore;
    play.showScore();
}

void TimeUpText::activate() {
    showAt({play.screen.DCX, -play.screen.DCY});
    alpha = 1;
    animate({.time = 1000ms, .y = play.screen.DCY});
}

Prompt::Prompt(Play& game, std::string text, TextStyle style, double restingY)
    : Announcement(game, std::move(text), style), restingY_(restingY) {}

// Uses the goal and not the current position, so it holds while the prompt is still off to the
// side.
Rect Prompt::restingBox() const {
    const Rect box = localBounds();
    const Vec2 place{play.screen.DCX, restingY_};
    return {place.x + box.left, place.y + box.top, place.x + box.right, place.y + box.bottom};
}

void Prompt::activate() {
    slideIn(handleOf(*this), {play.screen.DCX, restingY_});
    // Needs half the view to be at least 160 + 64 = 224 points wide; on a narrower one the gesture
    // goes 120 points below the centre.
    const bool fitsBeside = play.screen.DDW / 2 >= gesturePlace.x + gestureHalfWidth;
    slideIn(picture, play.screen.centre() + (fitsBeside ? gesturePlace : gestureBelow));
}

// Fades to nothing but leaves `isVisible` set; `slideIn` restores the alpha on the next showing.
void Prompt::deactivate() {
    const Transition floatOut{.time = 750ms, .x = play.screen.DCX, .y = -play.screen.DCY, .alpha = 0};
    animate(floatOut);
    play.timeline.to(picture, floatOut);
}

void Prompt::slideIn(const Handle<Node>& node, Vec2 goal) const {
    node->isVisible = true;
    node->alpha = 1;
    node->setPosition(goal - Vec2{play.screen.DCW, 0});
    play.timeline.to(node, {.time = slideTime, .x = goal.x});
}

} // namespace qdl
