/*
 * Does the arithmetic of boxes and transforms. A Transform is two axis vectors and an origin: `of`
 * builds one, `operator*` chains two, and `inverse` takes a point back through one.
 */
#include "platform/base/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qdl {

Rect Rect::united(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Transform Transform::of(Vec2 position, Vec2 scale, double degrees) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& box) const {
    // Each axis adds its absolute share to both dimensions, so a mirroring scale cannot make the
    // size negative. A 10 by 20 box turned by 90 degrees comes out as about 20 by 10.
    const Vec2 size{std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height(),
                    std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()};
    return Rect::around((*this)(box.centre()), size);
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turned = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    // The axes are directions and must not pick up this origin; the inner origin is a point and
    // takes the full mapping.
    return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

Vec2 Transform::inverse(Vec2 p) const {
    const double determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Parallel or zero axes flatten the plane, so no single point maps to `p`. Comparisons with
    // NaN are false, so `Rect::contains` rejects the result.
    if (determinant == 0)
        return {std::nan(""), std::nan("")};
    const Vec2 offset = p - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

double length(Vec2 offset) {
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double modulo(double value, double divisor) {
    // Rounding down, not towards zero, keeps the result from going negative: -30 modulo 360 is -30
    // - 360 * -1 = 330.
    return value - divisor * std::floor(value / divisor);
}

} // namespace qdl
