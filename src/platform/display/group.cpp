/*
 * Keeps the tree of display objects: a group holds its children through handles, and each child
 * points back to its parent. New children come in through `adopt`, which links them with `insert`
 * and then, if the group is on a stage, passes the stage down with `connect`. Drawing, advancing,
 * `die` and `free` run from the group down to its children.
 */
#include "platform/display/group.hpp"

#include "platform/display/canvas.hpp"

namespace qdl {

// Besides an unset or removed child, this refuses the group itself and its ancestors, which would
// close the tree into a ring.
void Group::insert(const Handle<Node>& child) {
    if (!child || liesIn(*child))
        return;
    if (!isAlive())
        return child->remove();

    Handle<Node> kept = child; // `child` may be an element of the list that it leaves.
    if (kept->parent_ != nullptr)
        kept->parent_->release(*kept);
    kept->parent_ = this;
    children_.push_back(std::move(kept));
}

void Group::removeChildren() {
    while (isAlive() && !children_.empty())
        children_.back()->remove();
}

// A point is outside a convex outline when it lies left of one edge and right of another, so
// either winding works. A point on an edge sets no flag for it, and an empty mask lets everything
// through.
bool Group::reveals(Vec2 point) const {
    bool isLeftOfAny = false;
    bool isRightOfAny = false;
    for (std::size_t index = 0; index < mask.size(); ++index) {
        const Vec2 edge = mask[(index + 1) % mask.size()] - mask[index];
        const double side = cross(edge, point - mask[index]);
        isLeftOfAny |= side < 0;
        isRightOfAny |= side > 0;
    }
    return !(isLeftOfAny && isRightOfAny);
}

Rect Group::localBounds() const {
    std::optional<Rect> bounds;
    for (const auto& child : children_) {
        // Boxes without size are left out, or an empty child would stretch the bounds to its own
        // position.
        const Rect box = child->isVisible ? child->localTransform()(child->localBounds()) : Rect();
        if (box.size() != Vec2())
            bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(Rect());
}

void Group::draw(Canvas& canvas) const {
    // The clip lasts until the canvas finishes this group, so it covers the children but not the
    // siblings drawn later.
    canvas.clipTo(mask);
    for (const auto& child : children_)
        canvas.draw(*child);
}

void Group::advance() {
    for (const auto& child : children_)
        child->advance();
}

void Group::adopt(const std::shared_ptr<Node>& child) {
    insert(Handle<Node>(child));
    if (stage_ != nullptr)
        connect(*child, *stage_);
}

/// A group may have made children in its constructor, before it had a stage to hand on.
void Group::connect(Node& node, Stage& stage) {
    node.stage_ = &stage;
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children_)
            connect(*child, stage);
    // Runs after the whole subtree has its stage, so children are told before their parent.
    node.onAdded();
}

bool Group::liesIn(const Node& node) const {
    return this == &node || (parent_ != nullptr && parent_->liesIn(node));
}

void Group::release(const Node& child) {
    std::erase_if(children_, [&child](const auto& handle) { return &*handle == &child; });
}

void Group::die() {
    Node::die();
    for (const auto& child : children_)
        child->die();
}

void Group::free() {
    Node::free();
    // The children are freed before the list lets go of the handles that keep them.
    for (const auto& child : children_)
        child->free();
    children_ = {};
}

Container::Container(Vec2 size) : size_(size) {
    // The mask clips, while the bounds stay at the given size whatever the children cover.
    mask = rectOutline(size);
}

} // namespace qdl
