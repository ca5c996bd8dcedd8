/*
 * Fits a fixed content area of 480 by 320 points, or its upright twin, into a window of any shape.
 * The content is never cropped: a window of another shape shows extra strips on both sides of it.
 * Sizes are worked out lying down, and oriented() swaps them there and back.
 */
#include "platform/display/screen.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double shortSide = 320;
constexpr double longSide = 480;
constexpr double squarestShape = 4.0 / 3;
constexpr double longestShape = 19.5 / 9;

Vec2 oriented(Orientation orientation, Vec2 landscape) {
    return orientation == Orientation::landscape ? landscape : Vec2{landscape.y, landscape.x};
}

double scaleToFit(Vec2 size, Vec2 pixels) {
    return std::min(pixels.x / size.x, pixels.y / size.y);
}

} // namespace

Vec2 Screen::contentSize(Orientation orientation) {
    return oriented(orientation, {longSide, shortSide});
}

Screen Screen::fit(Orientation orientation, Vec2 pixels) {
    const Vec2 lying = oriented(orientation, pixels);
    const double shape = std::clamp(lying.x / lying.y, squarestShape, longestShape);
    // One side keeps its content length and the other grows. A landscape window of 1920 by 1080
    // shows about 568.9 by 320 points, so OX is about -44.4; one of 1024 by 768 shows 480 by 360,
    // so OY is -20.
    const Vec2 visible =
        oriented(orientation, {std::max(longSide, shortSide * shape), std::max(shortSide, longSide / shape)});
    const Vec2 content = contentSize(orientation);
    const Vec2 origin = (content - visible) / 2;
    return {.DCW = content.x,
            .DCH = content.y,
            .DCX = content.x / 2,
            .DCY = content.y / 2,
            .OX = origin.x,
            .OY = origin.y,
            .DL = origin.x,
            .DR = content.x - origin.x,
            .DT = origin.y,
            .DB = content.y - origin.y,
            .DDW = visible.x,
            .DDH = visible.y,
            .pixelScale = scaleToFit(visible, pixels)};
}

Transform Screen::toWindow(Vec2 pixels) const {
    const double scale = scaleToFit({DDW, DDH}, pixels);
    // Puts the content centre on the middle of the window, which leaves equal margins where the
    // shapes differ.
    return Transform::of(pixels / 2 - centre() * scale, {scale, scale});
}

} // namespace qdl
