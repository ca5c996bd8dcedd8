#pragma once

#include "platform/display/node.hpp"
#include "platform/display/outline.hpp"

#include <vector>

namespace qdl {

/// Owns display objects and shows them in its own coordinates, later ones in front.
class Group : public Node {
public:
    /// When not empty, a convex outline outside of which the children are neither seen nor touched.
    Outline mask;

    /// Makes a child in front of the others.
    template <class T, class... Args>
    Handle<T> make(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        adopt(child);
        return Handle<T>(std::move(child));
    }

    /// As `make`, at `position`.
    template <class T, class... Args>
    Handle<T> makeAt(Vec2 position, Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->setPosition(position);
        return child;
    }

    /// Takes `child` from its parent and puts it in front of the others.
    void insert(const Handle<Node>& child);
    void removeChildren();
    /// Back to front. Adding or removing a child spoils a walk over this list.
    const std::vector<Handle<Node>>& children() const { return children_; }

    /// Whether the mask lets through a point given in the group's coordinates.
    bool reveals(Vec2 point) const;

    /// The box around its visible children.
    Rect localBounds() const override;
    void draw(Canvas& canvas) const override;
    void advance() override;
    const Group* asGroup() const final { return this; }

private:
    friend class Node;

    void adopt(const std::shared_ptr<Node>& child);
    static void connect(Node& node, Stage& stage);
    bool liesIn(const Node& node) const;
    void release(const Node& child);
    void die() final;
    void free() final;

    std::vector<Handle<Node>> children_;
};

/// A group that clips its children to a box about its centre.
class Container : public Group {
public:
    explicit Container(Vec2 size = {});

    Rect localBounds() const override { return Rect::around({}, size_); }

private:
    Vec2 size_;
};

} // namespace qdl
