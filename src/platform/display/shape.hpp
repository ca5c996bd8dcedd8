#pragma once

#include "platform/display/node.hpp"
#include "platform/display/outline.hpp"

namespace qdl {

/// A filled polygon, every corner of which can be seen from the first, such as a convex one or a slice of a pie.
/// Its corners lie where they are given, relative to (x, y), while the anchor is the centre.
class Shape : public Node {
public:
    Shape() = default;
    explicit Shape(Outline outline, Color color = {});

    double strokeWidth = 0;
    Color strokeColor;

    void setOutline(Outline outline);

    Rect localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    Vec2 anchorShift() const;

    Outline outline_;
    Rect box_;
};

} // namespace qdl
