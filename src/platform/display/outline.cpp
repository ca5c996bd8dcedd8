/*
 * Builds closed outlines as lists of corners, where the last corner joins the first without being
 * repeated. All run in the same direction, clockwise with y pointing down.
 */
#include "platform/display/outline.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

void addArc(Outline& outline, Vec2 centre, double radius, double fromDegrees, int steps, double stepDegrees) {
    for (int step = 0; step < steps; ++step) {
        const double angle = radians(fromDegrees + step * stepDegrees);
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

} // namespace

Outline rectOutline(Vec2 size) {
    const Vec2 half = size / 2;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline roundedRectOutline(Vec2 size, double cornerRadius) {
    constexpr int stepsInCorner = 6;
    // Staying under half the shorter side keeps the four arc centres apart: a 10 by 10 box asked
    // for radius 8 gets 4.99.
    const double radius = std::min(cornerRadius, 0.499 * std::min(size.x, size.y));
    Outline outline;
    double angle = 180;
    for (const Vec2 centre : rectOutline(size - Vec2{radius, radius} * 2)) {
        // Seven points, 15 degrees apart, include both ends of the quarter turn. The top left arc
        // runs from 180 to 270 degrees, and the next corner starts there.
        addArc(outline, centre, radius, angle, stepsInCorner + 1, 90.0 / stepsInCorner);
        angle += 90;
    }
    return outline;
}

Outline circleOutline(double radius) {
    constexpr int steps = 40;
    Outline outline;
    addArc(outline, {}, radius, 0, steps, 360.0 / steps);
    return outline;
}

} // namespace qdl
