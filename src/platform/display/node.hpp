#pragma once

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"
#include "platform/display/handle.hpp"
#include "platform/input/touch.hpp"

#include <functional>
#include <optional>
#include <string>

namespace qdl {

class Canvas;
class Group;
class Stage;

/// A display object. It is made by its parent, `group->make<Image>(...)`, and lives until it is removed.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    /// Returns whether it has consumed the event.
    using TouchListener = std::function<bool(const Touch&)>;

    virtual ~Node() = default;

    double x = 0;
    double y = 0;
    double xScale = 1; ///< Negative mirrors.
    double yScale = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;
    Vec2 anchor{0.5, 0.5}; ///< The point of its box that lies at (x, y). Groups have no box of their own.
    Color fill;            ///< The colour of a shape or text; multiplies an image.
    std::string name;      ///< A named object that listens to touches is a button to the scripted player.
    Shortcuts shortcuts;   ///< The keys that tap its middle, while a touch there would reach it.

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void setScale(double scale) { xScale = yScale = scale; }

    /// Takes the object and all below it off the display, and ends all that they own. Safe from any handler.
    void remove();
    void toFront();
    void toBack();
    Handle<Group> parent() const;
    /// Whether it and all its ancestors are visible.
    bool isShown() const;

    /// Its box in its own coordinates, before scale and rotation.
    virtual Rect localBounds() const { return {}; }
    /// The box around it in content points.
    Rect contentBounds() const { return contentTransform()(localBounds()); }
    Vec2 localToContent(Vec2 point) const { return contentTransform()(point); }
    Vec2 contentToLocal(Vec2 point) const { return contentTransform().inverse(point); }
    /// From its own coordinates to its parent's.
    virtual Transform localTransform() const { return Transform::of({x, y}, {xScale, yScale}, rotation); }
    Transform contentTransform() const;

    /// Sets the one touch listener; an empty one stops listening.
    void onTouch(TouchListener listener);
    bool isListening() const { return touchListener_ != nullptr; }
    /// Returns whether the listener has consumed `touch`; one that removes the object has.
    bool deliver(const Touch& touch);
    /// From now on this object alone gets the rest of `touch`, wherever it goes.
    void takeFocus(const Touch& touch) { focusedTouch_ = touch.id; }
    /// Takes the focus of a touch that begins, unless another finger has it. Returns whether `touch` has it now.
    bool claimFocus(const Touch& touch);
    void releaseFocus() { focusedTouch_.reset(); }
    bool hasFocus() const { return focusedTouch_.has_value(); }
    bool hasFocus(const Touch& touch) const { return focusedTouch_ == touch.id; }

    /// Draws in its own coordinates.
    virtual void draw(Canvas& /*canvas*/) const {}
    /// Lets one frame pass. Calls no game code.
    virtual void advance() {}
    virtual const Group* asGroup() const { return nullptr; }

protected:
    /// Nothing once it is removed.
    Stage* stage() const { return stage_; }
    /// A box of `size` laid out by `anchor`.
    Rect anchored(Vec2 size) const;

    /// Runs once, right after construction, when the object has a parent, a stage and a handle.
    virtual void onAdded() {}
    /// Runs at the end of the frame of its removal. A class that stores callbacks or handles drops them here,
    /// because they may lead back to it and would keep its shell for ever.
    virtual void onFreed() {}

private:
    friend class Group;
    friend class Stage;

    virtual void die();
    virtual void free();

    Stage* stage_ = nullptr;
    Group* parent_ = nullptr;
    TouchListener touchListener_;
    std::optional<int> focusedTouch_;
};

} // namespace qdl
