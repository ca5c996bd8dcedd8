/*
 * Places display objects, carries their touches and ends them in two steps. remove() unlinks the
 * object and ends its life at once through die(). free(), which drops the listener and calls
 * onFreed(), waits in the stage's queue, so a handler that removes its own object can still return
 * into it.
 */
#include "platform/display/node.hpp"

#include "platform/display/stage.hpp"

#include <algorithm>
#include <utility>

namespace qdl {

void Node::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

void Node::remove() {
    if (!isAlive())
        return;
    // Taken before the parent lets go, since that may drop the last other handle while this method
    // still runs. stage_ is copied too, because die() clears it.
    const Handle<Node> self = handleOf(*this);
    Stage* const stage = stage_;
    if (parent_ != nullptr)
        std::exchange(parent_, nullptr)->release(*this);
    die();
    if (stage != nullptr)
        stage->removed_.push_back(self);
    else
        free();
}

void Node::toFront() {
    if (isAlive() && parent_ != nullptr)
        parent_->insert(handleOf(*this));
}

void Node::toBack() {
    if (!isAlive() || parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    const auto place = std::find(siblings.begin(), siblings.end(), handleOf(*this));
    // Brings this child to the first place and moves those before it up by one: A B C with C sent
    // back becomes C A B.
    std::rotate(siblings.begin(), place, place + 1);
}

Handle<Group> Node::parent() const {
    return parent_ != nullptr ? handleOf(*parent_) : Handle<Group>();
}

bool Node::isShown() const {
    return isAlive() && isVisible && (parent_ == nullptr || parent_->isShown());
}

Transform Node::contentTransform() const {
    return parent_ != nullptr ? parent_->contentTransform() * localTransform() : localTransform();
}

void Node::onTouch(TouchListener listener) {
    if (isAlive())
        touchListener_ = std::move(listener);
}

bool Node::deliver(const Touch& touch) {
    if (!isAlive() || !touchListener_)
        return false;
    const TouchListener listener = touchListener_; // It may replace itself.
    return listener(touch) || !isAlive();
}

bool Node::claimFocus(const Touch& touch) {
    if (touch.phase == TouchPhase::began && !hasFocus())
        takeFocus(touch);
    return hasFocus(touch);
}

Rect Node::anchored(Vec2 size) const {
    // A size of 40 by 20 gives (-20, -10, 20, 10) with the default anchor and (0, 0, 40, 20) with
    // anchor (0, 0).
    return {-anchor.x * size.x, -anchor.y * size.y, (1 - anchor.x) * size.x, (1 - anchor.y) * size.y};
}

void Node::die() {
    endLife();
    releaseFocus();
    stage_ = nullptr;
}

void Node::free() {
    parent_ = nullptr;
    touchListener_ = nullptr;
    onFreed();
}

} // namespace qdl
