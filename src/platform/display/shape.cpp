/*
 * Draws filled and stroked polygons with smooth rims. Shape keeps the outline and its bounding
 * box, and moves both by the same anchor shift, so that the bounds match what is drawn. For each
 * draw a painter works out how every corner moves when the outline grows, then builds the fill,
 * the stroke and their fading rims from that.
 */
#include "platform/display/shape.hpp"

#include "platform/display/canvas.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// Paints an outline that is grown or shrunk, and fades its rim over one pixel so that it looks smooth.
class OutlinePainter {
public:
    OutlinePainter(Canvas& canvas, const Outline& outline, Vec2 shift)
        : canvas_(canvas), outline_(outline), shift_(shift) {
        // The sign of the area tells which way round the corners run. It has to be known before
        // the mitres are built, as it turns their normals outward.
        double area = 0;
        for (std::size_t index = 0; index < outline.size(); ++index)
            area += cross(at(index), at(index + 1));
        handedness_ = area < 0 ? -1 : 1;
        mitres_.reserve(outline.size());
        for (std::size_t index = 0; index < outline.size(); ++index)
            mitres_.push_back(mitreAt(index));
        // The edges of a plain box must stay hard, or two boxes side by side would show a seam.
        const bool isBox = outline.size() == 4 && at(0).y == at(1).y && at(1).x == at(2).x;
        // Half a pixel in points: 0.25 at two pixels a point, so a fade from -0.25 to 0.25 covers
        // one pixel. The lower limit on the scale keeps the rim of a much reduced shape within 2
        // points.
        feather_ = isBox ? 0 : 0.5 / std::max(canvas.pixelScale(), 0.25);
    }

    void fill(const Color& color) const {
        // A fan of triangles from the first corner, shrunk by half a pixel to leave room for the
        // fading band.
        for (std::size_t index = 2; index < outline_.size(); ++index)
            canvas_.polygon(std::array{corner(0, -feather_), corner(index - 1, -feather_), corner(index, -feather_)},
                            TextureId::none, color);
        band(-feather_, 1, feather_, 0, color);
    }

    void stroke(double width, const Color& color) const {
        // With width 4 and a feather of 0.25 the solid core reaches 1.75 to each side and the fade
        // ends at 2.25, so the nominal edge at 2 lies in its middle. A very thin stroke has no
        // core, and its two fades meet on the outline.
        const double core = std::max(width / 2 - feather_, 0.0);
        band(-core - 2 * feather_, 0, -core, 1, color);
        band(-core, 1, core, 1, color);
        band(core, 1, core + 2 * feather_, 0, color);
    }

private:
    Vec2 at(std::size_t index) const { return outline_[index % outline_.size()]; }

    Vec2 normalAfter(std::size_t index) const {
        const Vec2 along = at(index + 1) - at(index);
        return Vec2{along.y, -along.x} * (handedness_ / std::max(length(along), 1e-9));
    }

    Vec2 mitreAt(std::size_t index) const {
        constexpr double sharpest = 0.25; // Keeps the mitre of a pointed corner short.
        const Vec2 mean = (normalAfter(index + outline_.size() - 1) + normalAfter(index)) / 2;
        // Dividing by the squared length moves both edges out by exactly one point: at a right
        // angle the mean (-0.5, -0.5) becomes (-1, -1). The limit keeps a mitre no longer than 2.
        return mean / std::max(mean.x * mean.x + mean.y * mean.y, sharpest);
    }

    Canvas::Corner corner(std::size_t index, double outward, double alpha = 1) const {
        return {outline_[index] + shift_ + mitres_[index] * outward, {}, alpha};
    }

    void band(double inner, double innerAlpha, double outer, double outerAlpha, const Color& color) const {
        // An empty band draws nothing, which is how a plain box, with a feather of 0, skips its
        // fades.
        for (std::size_t index = 0; inner < outer && index < outline_.size(); ++index) {
            const std::size_t next = (index + 1) % outline_.size();
            canvas_.polygon(std::array{corner(index, inner, innerAlpha), corner(index, outer, outerAlpha),
                                       corner(next, outer, outerAlpha), corner(next, inner, innerAlpha)},
                            TextureId::none, color);
        }
    }

    Canvas& canvas_;
    const Outline& outline_;
    Vec2 shift_;
    double handedness_;
    double feather_;
    std::vector<Vec2> mitres_; ///< How far each corner moves when the outline grows by one point.
};

} // namespace

Shape::Shape(Outline outline, Color color) {
    setOutline(std::move(outline));
    fill = color;
}

void Shape::setOutline(Outline outline) {
    outline_ = std::move(outline);
    // Starts at the first corner, as a box begun at (0, 0) would take in that point even when the
    // outline lies away from it.
    box_ = Rect::around(outline_.empty() ? Vec2() : outline_.front(), {});
    for (const Vec2 corner : outline_)
        box_ = box_.united(Rect::around(corner, {}));
}

Rect Shape::localBounds() const {
    return Rect::around(box_.centre() + anchorShift(), box_.size());
}

void Shape::draw(Canvas& canvas) const {
    if (outline_.size() < 3)
        return;
    const OutlinePainter painter(canvas, outline_, anchorShift());
    painter.fill(fill);
    if (strokeWidth > 0)
        painter.stroke(strokeWidth, strokeColor);
}

Vec2 Shape::anchorShift() const {
    // Nothing for a centred anchor. A box of 40 by 20 with anchor (0, 0) moves by (20, 10).
    return anchored(box_.size()).centre();
}

} // namespace qdl
