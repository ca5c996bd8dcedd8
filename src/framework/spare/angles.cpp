/*
 * Measures points and finger movements for gestures. The caller writes new positions into the
 * `Tracking` items, calls `updateTracking` once, and then reads the average rotation and scaling,
 * which compare the current values with the previous ones.
 */
#include "framework/spare/angles.hpp"

#include <cmath>
#include <numeric>
#include <utility>

namespace qdl::util {
namespace {

constexpr double fullTurn = 360;
constexpr double halfTurn = 180;

// `ofNone` is returned for an empty span, which would otherwise divide by zero.
template <class Item, class Value>
Value mean(std::span<const Item> items, Value ofNone, auto measure) {
    if (items.empty())
        return ofNone;
    return std::transform_reduce(items.begin(), items.end(), Value{}, std::plus(), measure) /
           static_cast<double>(items.size());
}

} // namespace

double lengthOf(Vec2 from, Vec2 to) {
    return length(to - from);
}

int getDistanceBetween(Vec2 from, Vec2 to) {
    return static_cast<int>(std::ceil(lengthOf(from, to)));
}

// `atan2` yields negative angles for negative y; the modulo lifts them, so (0, -1) gives 270
// instead of -90.
double angleOfPoint(Vec2 point) {
    return modulo(std::atan2(point.y, point.x) / radians(1), fullTurn);
}

double angleBetweenPoints(Vec2 from, Vec2 to) {
    return angleOfPoint(to - from);
}

// 350 against 10 differs by 340, which folds to -20. One fold is enough for angles from 0 to 360.
double smallestAngleDiff(double angle, double other) {
    const double difference = angle - other;
    return std::abs(difference) > halfTurn ? difference - std::copysign(fullTurn, difference) : difference;
}

Vec2 rotatePoint(Vec2 point, double angle) {
    return Transform::of({}, {1, 1}, angle)(point);
}

Vec2 rotateAboutPoint(Vec2 point, Vec2 centre, double angle, bool isRounded) {
    const Vec2 rotated = centre + rotatePoint(point - centre, angle);
    return isRounded ? Vec2{std::round(rotated.x), std::round(rotated.y)} : rotated;
}

Vec2 calcAvgCentre(std::span<const Vec2> points) {
    return mean(points, Vec2{}, [](Vec2 point) { return point; });
}

// The first update only sets a baseline, since the previous values are then still the defaults.
void updateTracking(Vec2 centre, std::span<Tracking> dots) {
    for (Tracking& dot : dots) {
        dot.prevAngle = std::exchange(dot.angle, angleBetweenPoints(centre, dot.position));
        dot.prevDistance = std::exchange(dot.distance, lengthOf(centre, dot.position));
    }
}

double calcAverageRotation(std::span<const Tracking> dots) {
    return mean(dots, 0.0, [](const Tracking& dot) { return smallestAngleDiff(dot.angle, dot.prevAngle); });
}

// The neutral factor is 1, also for no fingers. Distances going from 50 to 75 and from 40 to 40
// average 1.25.
double calcAverageScaling(std::span<const Tracking> dots) {
    return mean(dots, 1.0,
                [](const Tracking& dot) { return dot.prevDistance > 0 ? dot.distance / dot.prevDistance : 1; });
}

} // namespace qdl::util
