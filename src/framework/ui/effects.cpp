/*
 * Gives screen objects their touch and attention effects, either by setting tint and scale at once
 * or by handing transitions and timers to the caller's timeline. The two effect switches share the
 * same helpers but measure differently: `buttonFX` mostly starts from the node's present scale,
 * `objEase` from 1. No state is kept here between calls, so a `buttonFX` press needs exactly one
 * release to get back to the old scale.
 */
#include "framework/ui/effects.hpp"

#include "platform/time/timeline.hpp"

#include <array>
#include <cmath>

namespace qdl {
namespace {

constexpr Color pressedTint = Color::grey(0.75);
constexpr double pressDepth = 0.2; ///< of scale
constexpr double buttonRecoil = 0.6;
constexpr double gentleRecoil = 0.75;
constexpr double swollen = 1.2;
constexpr Millis springTime = 500ms;
constexpr Millis swellTime = 100ms;
constexpr Millis settleTime = 300ms;

void shade(Node& node, Color tint, Vec2 scale) {
    node.fill = tint;
    node.xScale = scale.x;
    node.yScale = scale.y;
}

void spring(Timeline& timeline, const Handle<Node>& node, double from, Vec2 to) {
    node->setScale(from);
    timeline.to(node, {.time = springTime, .easing = Easing::outElastic, .xScale = to.x, .yScale = to.y});
}

// Keeps only the sign of each scale, so -0.8 swells to -1.2 and settles at -1. The second
// transition waits out `swellTime`, so that the two do not drive the scale at once.
void expand(Timeline& timeline, const Handle<Node>& node) {
    const Vec2 unit{std::copysign(1, node->xScale), std::copysign(1, node->yScale)};
    timeline.to(node, {.time = swellTime, .xScale = unit.x * swollen, .yScale = unit.y * swollen});
    timeline.to(node, {.time = settleTime, .delay = swellTime, .xScale = unit.x, .yScale = unit.y});
}

constexpr Vec2 both(double value) {
    return {value, value};
}

struct Wag {
    double offset; ///< points from the resting place
    Millis time;
};
// The last offset has to be 0, since the wag ends there. The times add up to 305 ms, so the tint
// outlasts the movement.
constexpr std::array wags{Wag{7, 45ms}, Wag{-7, 80ms}, Wag{5, 70ms}, Wag{-3, 60ms}, Wag{0, 50ms}};
constexpr Color refusedTint{1, 0.55, 0.55};
constexpr Millis refusedTime = 400ms;

} // namespace

// Both heights come from the `y` read at this call, so the steps cannot drift; a node moved by
// others meanwhile is put back at the next step.
void breathe(Timeline& timeline, const Handle<Node>& node, double lift, Millis beat) {
    timeline.every(node, beat / 2, [node, rest = node->y, lift, isUp = false]() mutable {
        isUp = !isUp;
        node->y = isUp ? rest - lift : rest;
    });
}

void shakeNo(Timeline& timeline, const Handle<Node>& node, double restX) {
    timeline.cancelTransitions(node);
    node->x = restX;
    Millis start = 0ms;
    for (const auto& [offset, time] : wags) {
        timeline.to(node, {.time = time, .delay = start, .x = restX + offset});
        start += time;
    }
    node->fill = refusedTint;
    timeline.after(node, refusedTime, [node] { node->fill = {}; });
}

void buttonFX(Timeline& timeline, const Handle<Node>& node, ButtonEffect effect) {
    // Read before `spring` snaps the node to 0.6, which would otherwise become its goal. From
    // scale 1, a press gives 0.8 and the release 0.8 + 0.2 = 1.
    const Vec2 scale{node->xScale, node->yScale};
    switch (effect) {
    case ButtonEffect::press: return shade(*node, pressedTint, scale - both(pressDepth));
    case ButtonEffect::release: return shade(*node, Color::white(), scale + both(pressDepth));
    case ButtonEffect::elastic: return spring(timeline, node, buttonRecoil, scale);
    case ButtonEffect::elasticConst: return spring(timeline, node, buttonRecoil, both(1));
    case ButtonEffect::expand: return expand(timeline, node);
    }
}

void objEase(Timeline& timeline, const Handle<Node>& node, ButtonEffect effect) {
    switch (effect) {
    case ButtonEffect::press: return shade(*node, pressedTint, both(1 - pressDepth));
    case ButtonEffect::release: return shade(*node, Color::white(), both(1 + pressDepth));
    case ButtonEffect::elastic: return spring(timeline, node, gentleRecoil, both(1));
    case ButtonEffect::expand: return expand(timeline, node);
    case ButtonEffect::elasticConst: return;
    }
}

} // namespace qdl
