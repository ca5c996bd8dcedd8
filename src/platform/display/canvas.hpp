#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/draw_list.hpp"

#include <array>
#include <span>

namespace qdl {

class Node;
struct Screen;

/// Turns display objects into a draw list. It clips by cutting polygons, so that a mask costs no draw call.
class Canvas {
public:
    /// A corner of a polygon, in the coordinates of the object being drawn.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        double alpha = 1;
    };

    Canvas(DrawList& list, const Screen& screen);

    /// Draws `node` under its own transform and alpha.
    void draw(const Node& node);
    /// The same, placed by `transform` instead.
    void draw(const Node& node, const Transform& transform);
    /// Holds until the object being drawn is finished. `outline` is convex.
    void clipTo(std::span<const Vec2> outline);

    /// `corners` are convex.
    void polygon(std::span<const Corner> corners, TextureId texture, const Color& color);
    /// `box`, placed by `transform`, showing the part `uv` of the texture.
    void quad(const Rect& box, const Rect& uv, TextureId texture, const Color& color, const Transform& transform = {});
    void snapshot(std::shared_ptr<const DrawList> picture, const Rect& box, const Color& color);

    /// From the coordinates of the object being drawn to content points.
    const Transform& transform() const { return transform_; }
    /// Pixels on the screen for one of the object's points.
    double pixelScale() const;

private:
    struct Edge {
        Vec2 point;
        Vec2 inward;
    };

    bool place(std::span<const Corner> corners);
    void cutAlong(const Edge& edge);
    void emit(const Batch& material, const Color& color);

    DrawList& list_;
    const Screen& screen_;
    Transform transform_;
    double alpha_ = 1;
    std::vector<Edge> clipEdges_;
    std::vector<Corner> placed_; ///< The polygon in hand, in content points.
    std::vector<Corner> scratch_;
};

} // namespace qdl
