#pragma once

namespace qdl {

/// A position, offset or size in points. Y points down.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// A box along the axes. It holds its left and top edges, but not its right and bottom ones.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a point p to `origin + xAxis * p.x + yAxis * p.y`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Vec2 position, Vec2 scale = {1, 1}, double degrees = 0);

    constexpr Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The smallest box around the mapped `box`.
    Rect operator()(const Rect& box) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// The point that maps to `p`; not a number when a scale is 0.
    Vec2 inverse(Vec2 p) const;
};

/// Positive when `b` points clockwise of `a`.
constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double length(Vec2 offset);
double radians(double degrees);

/// The remainder that is never negative.
constexpr int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}
double modulo(double value, double divisor);

} // namespace qdl
