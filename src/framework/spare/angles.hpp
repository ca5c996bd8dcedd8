#pragma once

#include "platform/base/geometry.hpp"

#include <span>

/// Geometry for gestures. Angles are in degrees.
namespace qdl::util {

double lengthOf(Vec2 from, Vec2 to);
/// Rounded up.
int getDistanceBetween(Vec2 from, Vec2 to);

/// From 0 up to 360.
double angleOfPoint(Vec2 point);
double angleBetweenPoints(Vec2 from, Vec2 to);
/// `angle` - `other`, folded once into -180 to 180.
double smallestAngleDiff(double angle, double other);

/// About the origin.
Vec2 rotatePoint(Vec2 point, double angle);
Vec2 rotateAboutPoint(Vec2 point, Vec2 centre, double angle, bool isRounded = false);

/// One finger of a gesture, as seen from the gesture's centre.
struct Tracking {
    Vec2 position;
    double angle = 0;
    double distance = 0;
    double prevAngle = 0;
    double prevDistance = 0;
};

/// The origin for no points.
Vec2 calcAvgCentre(std::span<const Vec2> points);
void updateTracking(Vec2 centre, std::span<Tracking> dots);
/// How far the fingers turned in the last update.
double calcAverageRotation(std::span<const Tracking> dots);
/// By what factor they spread in the last update. A finger that lay on the centre counts as unmoved.
double calcAverageScaling(std::span<const Tracking> dots);

} // namespace qdl::util
