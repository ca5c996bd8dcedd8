/*
 * Walks a tree of nodes and turns what they draw into triangles in one draw list. Each nested draw
 * multiplies its transform and alpha into the shared state, lets the node draw itself and its
 * children, then puts the state back. A polygon passes through `place`, which moves it to content
 * points and cuts it along the clip edges in force, and then through `emit`, which appends it to
 * the list. `placed_` carries the polygon between these two, so `emit` must follow a `place` that
 * returned true.
 */
#include "platform/display/canvas.hpp"

#include "platform/display/node.hpp"
#include "platform/display/screen.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

std::array<Canvas::Corner, 4> cornersOf(const Rect& box, const Rect& uv, const Transform& transform) {
    return {{{transform(Vec2{box.left, box.top}), {uv.left, uv.top}},
             {transform(Vec2{box.right, box.top}), {uv.right, uv.top}},
             {transform(Vec2{box.right, box.bottom}), {uv.right, uv.bottom}},
             {transform(Vec2{box.left, box.bottom}), {uv.left, uv.bottom}}}};
}

// Texture position and alpha are blended along with the place, so a cut does not shift or stretch
// the picture.
Canvas::Corner between(const Canvas::Corner& from, const Canvas::Corner& to, double share) {
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
            std::lerp(from.alpha, to.alpha, share)};
}

std::array<std::uint8_t, 4> premultiplied(const Color& color, double alpha) {
    const double opacity = std::clamp(color.a * alpha, 0.0, 1.0);
    const auto byte = [opacity](double level) {
        // The factor 255.99 lets a full level reach 255 although the cast truncates. Level 1 at
        // opacity 0.5 gives 127.
        return static_cast<std::uint8_t>(std::clamp(level, 0.0, 1.0) * opacity * 255.99);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace

Canvas::Canvas(DrawList& list, const Screen& screen) : list_(list), screen_(screen) {}

void Canvas::draw(const Node& node) {
    if (node.isVisible)
        draw(node, node.localTransform());
}

void Canvas::draw(const Node& node, const Transform& transform) {
    if (!node.isVisible || node.alpha <= 0)
        return;
    const Transform outerTransform = transform_;
    const double outerAlpha = alpha_;
    // The clip edges work as a stack: the object may push more, and cutting back to this count
    // drops them when it is finished.
    const std::size_t outerEdges = clipEdges_.size();

    transform_ = transform_ * transform;
    alpha_ *= std::min(node.alpha, 1.0);
    node.draw(*this);

    transform_ = outerTransform;
    alpha_ = outerAlpha;
    clipEdges_.resize(outerEdges);
}

void Canvas::clipTo(std::span<const Vec2> outline) {
    // The mean of the corners lies inside a convex outline and serves to tell the inner side of
    // each edge. An empty outline skips both loops and adds no clip.
    Vec2 inside;
    for (const Vec2 point : outline)
        inside = inside + transform_(point) / static_cast<double>(outline.size());

    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 start = transform_(outline[index]);
        const Vec2 along = transform_(outline[(index + 1) % outline.size()]) - start;
        const Vec2 clockwise{-along.y, along.x};
        // A mirroring transform reverses the winding, so the normal is chosen by where the inside
        // point lies and not by corner order.
        clipEdges_.push_back({start, cross(along, inside - start) >= 0 ? clockwise : -clockwise});
    }
}

void Canvas::polygon(std::span<const Corner> corners, TextureId texture, const Color& color) {
    if (color.a > 0 && place(corners))
        emit({.texture = texture}, color);
}

void Canvas::quad(const Rect& box, const Rect& uv, TextureId texture, const Color& color, const Transform& transform) {
    polygon(cornersOf(box, uv, transform), texture, color);
}

void Canvas::snapshot(std::shared_ptr<const DrawList> picture, const Rect& box, const Color& color) {
    if (place(cornersOf(box, {0, 0, 1, 1}, {})))
        emit({.snapshot = std::move(picture)}, color);
}

// With unequal scaling the longer axis counts, so 2 across and 1 down gives twice the screen's
// scale.
double Canvas::pixelScale() const {
    return screen_.pixelScale * std::max(length(transform_.xAxis), length(transform_.yAxis));
}

/// Transforms and clips `corners` into `placed_`. Returns whether anything is left to see.
bool Canvas::place(std::span<const Corner> corners) {
    placed_.clear();
    std::optional<Rect> box;
    for (const Corner& corner : corners) {
        const Vec2 point = transform_(corner.position);
        placed_.push_back({point, corner.uv, corner.alpha});
        box = box ? box->united(Rect::around(point, {})) : Rect::around(point, {});
    }
    // A polygon whose box misses the visible area is dropped before the costlier cutting. No
    // corners means no box, which also ends here.
    if (!box || !box->overlaps(screen_.visible()))
        return false;
    for (const Edge& edge : clipEdges_)
        cutAlong(edge);
    return placed_.size() >= 3;
}

void Canvas::cutAlong(const Edge& edge) {
    // Positive on the inner side. `inward` is not of unit length, so this is no distance; just its
    // sign and the ratio of two depths are used.
    const auto depth = [&edge](const Corner& corner) {
        const Vec2 offset = corner.position - edge.point;
        return offset.x * edge.inward.x + offset.y * edge.inward.y;
    };
    scratch_.clear();
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const Corner& from = placed_[index];
        const Corner& to = placed_[(index + 1) % placed_.size()];
        if (depth(from) >= 0)
            scratch_.push_back(from);
        // The edge crosses this side. Depths of 3 and -1 put the new corner at 3 / 4 of the way.
        // As the signs differ, the divisor cannot be zero.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            scratch_.push_back(between(from, to, depth(from) / (depth(from) - depth(to))));
    }
    placed_.swap(scratch_);
}

void Canvas::emit(const Batch& material, const Color& color) {
    auto& batches = list_.batches;
    // Only the last batch may be extended, since joining an earlier one would change what is
    // painted over what.
    if (batches.empty() || batches.back().texture != material.texture || batches.back().snapshot != material.snapshot)
        batches.push_back({material.texture, material.snapshot, static_cast<int>(list_.indices.size()), 0});

    const int first = static_cast<int>(list_.vertices.size());
    for (const Corner& corner : placed_)
        list_.vertices.push_back({static_cast<float>(corner.position.x), static_cast<float>(corner.position.y),
                                  premultiplied(color, alpha_ * corner.alpha), static_cast<float>(corner.uv.x),
                                  static_cast<float>(corner.uv.y)});
    // A fan from the first corner, which is why polygons must be convex. Four corners starting at
    // vertex 10 give 10, 11, 12 and 10, 12, 13.
    for (int last = first + 2; last < static_cast<int>(list_.vertices.size()); ++last) {
        list_.indices.insert(list_.indices.end(), {first, last - 1, last});
        batches.back().indexCount += 3;
    }
}

} // namespace qdl
