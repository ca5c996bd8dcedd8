#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

enum class Orientation { portrait, landscape };

/// The geometry of the screen in content points, fixed at start.
struct Screen {
    double DCW = 0; ///< Content width.
    double DCH = 0; ///< Content height.
    double DCX = 0; ///< Content centre.
    double DCY = 0;
    double OX = 0; ///< Screen origin: 0, or negative where a strip lies left of or above the content.
    double OY = 0;
    double DL = 0;         ///< Visible left edge.
    double DR = 0;         ///< Visible right edge.
    double DT = 0;         ///< Visible top edge.
    double DB = 0;         ///< Visible bottom edge.
    double DDW = 0;        ///< Visible width.
    double DDH = 0;        ///< Visible height.
    double pixelScale = 1; ///< Pixels a point.

    static Vec2 contentSize(Orientation orientation);
    /// The geometry for a window of `pixels`, its shape held between 4:3 and 19.5:9.
    static Screen fit(Orientation orientation, Vec2 pixels);

    Vec2 centre() const { return {DCX, DCY}; }
    Rect visible() const { return {DL, DT, DR, DB}; }
    /// Maps content points to the pixels of a window of any size, with the visible area centred in it.
    Transform toWindow(Vec2 pixels) const;
};

} // namespace qdl
