/*
 * Draws the wind of a game and works out from it where balloons start and how they move. A draught
 * is a direction with a velocity; the direction chooses the starting area and the axis of the
 * sway, the velocity is the base of each balloon's drift. `drawDrift` fixes a balloon's own speed
 * and swing once, and `stepOf` combines them anew for every frame.
 */
#include "modes/arcade/balloons/wind.hpp"

#include "modes/arcade/balloons/balloon_tuning.hpp"
#include "platform/base/random.hpp"

#include <array>
#include <cmath>

namespace qdl {
namespace {

constexpr int windGusts = 5;

// Level points a frame.
constexpr double calmSpeed = 0.3;
constexpr double mainGust = 0.1;  ///< What each gust adds to a draught,
constexpr double sideGust = 0.05; ///< and to the sideways part of a slanting one.

// In tenths.
constexpr double tenth = 0.1;
constexpr Span extraSpeeds{1, 20};  ///< Of the wind's speed: how much faster than that a balloon drifts.
constexpr Span swingSpeeds{12, 30}; ///< Of a level point a frame.

Vec2 drawSigns(Random& random) {
    constexpr std::array signs{-1.0, 1.0};
    return {random.pick(signs), random.pick(signs)};
}

} // namespace

Draught Draught::draw(Random& random, int gusts, bool mayBeStill) {
    Cell direction;
    // Draws again while the direction is still, unless the caller allows that.
    do
        direction = CellRect{{-1, -1}, {1, 1}}.pick(random);
    while (!mayBeStill && direction == Cell{});
    const double mainSpeed = calmSpeed + mainGust * random.upTo(gusts);
    const double sideSpeed = calmSpeed + sideGust * random.upTo(gusts);
    // Level wind blows at the main speed, but a slanting one takes the side speed across. With
    // five gusts at most, that is up to 0.8 down and 0.55 across.
    return {direction, {direction.x * (direction.y == 0 ? mainSpeed : sideSpeed), direction.y * mainSpeed}};
}

Wind::Wind(const BalloonTuning& tuning, Random& random)
    : draught_(Draught::draw(random, windGusts, !tuning.isBlnAutoDestroyON)), swaySigns_(drawSigns(random)),
      startsUpwind_(tuning.isBlnAutoDestroyON), hasEvenSpeed_(random.chance(tuning.evenSpeedRate)),
      hasMixedSway_(random.chance(tuning.mixedSwayRate)) {
    // Only the velocity is scaled. The direction must stay at -1, 0 or 1, as `upwind` makes table
    // indices of it.
    draught_.velocity = draught_.velocity * tuning.windStrength;
    if (tuning.isBlnSwayON)
        BlnSwayType_ = drawSway(random);
}

// The swing goes across the wind: sideways in an upright wind, up and down in a level one, both
// ways in a slanting one. Still air leaves the choice to chance.
Wind::Sway Wind::drawSway(Random& random) const {
    const auto [across, down] = draught_.direction;
    if (across == 0 && down == 0)
        return random.pick(std::array{Sway::xOnly, Sway::yOnly, Sway::xAndy});
    if (across == 0)
        return Sway::xOnly;
    return down == 0 ? Sway::yOnly : Sway::xAndy;
}

Cell Wind::startOf(Cell marked, Random& random) const {
    if (startsUpwind_)
        return upwind().pick(random);
    // An upright or slanting wind keeps the marked cell. A level one keeps its column but draws
    // the row, and still air draws both.
    if (draught_.direction.y != 0)
        return marked;
    const Cell anywhere = skyInSight.pick(random);
    return draught_.direction.x == 0 ? anywhere : Cell{marked.x, anywhere.y};
}

CellRect Wind::upwind() const {
    // By the wind's direction: upwards, level and downwards, each leftwards, straight and rightwards.
    constexpr std::array<std::array<CellRect, 3>, 3> starts{{
        {{{{14, 15}, {26, 18}}, {{6, 15}, {22, 18}}, {{2, 15}, {14, 18}}}},
        {{{{14, 5}, {26, 15}}, skyInSight, {{2, 5}, {13, 15}}}},
        {{{{14, 2}, {26, 5}}, {{6, 2}, {22, 5}}, {{2, 2}, {13, 5}}}},
    }};
    // Adding 1 turns -1, 0 and 1 into indices. Direction {-1, 1}, down and to the left, picks the
    // third row's first area, at the top right.
    return starts.at(draught_.direction.y + 1).at(draught_.direction.x + 1);
}

Drift Wind::drawDrift(Random& random) const {
    // The draw of 1 to 20 gives 1.1 to 3 times the wind's speed.
    const double lightness = hasEvenSpeed_ ? 1 : 1 + tenth * extraSpeeds.draw(random);
    const Vec2 signs = hasMixedSway_ ? drawSigns(random) : swaySigns_;
    const auto swing = [&random] { return tenth * swingSpeeds.draw(random); };
    return {draught_.velocity * lightness, {swing() * signs.x, swing() * signs.y}};
}

Vec2 Wind::stepOf(const Drift& drift, int frame) const {
    const Vec2 swing = drift.sway * swingAt(frame);
    switch (BlnSwayType_) {
    // The swing replaces the drift on its axis instead of adding to it. Both single-axis cases use
    // the swing's x part.
    case Sway::xOnly: return {swing.x, drift.mvspd.y};
    case Sway::yOnly: return {drift.mvspd.x, swing.x};
    case Sway::xAndy: return drift.mvspd + swing;
    case Sway::none: break;
    }
    return drift.mvspd;
}

// The frame number serves as an angle in degrees, so a full swing takes 360 frames.
double swingAt(int frame) {
    return std::sin(radians(frame));
}

} // namespace qdl
