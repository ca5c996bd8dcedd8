#pragma once

#include "platform/display/group.hpp"

namespace qdl {

enum class Axis { horizontal, vertical };

struct ScrollViewOptions {
    Vec2 size;
    Axis axis = Axis::vertical;
    double paddingBefore = 0; ///< Above or left of the content's origin; may be negative.
    double paddingAfter = 0;  ///< Beyond the last child.
    std::optional<Color> background;
    double friction = 0.93; ///< The share of its speed that flung content keeps each frame.
};

/// A window, centred on its position, onto content that is dragged, flung or wheeled along one axis.
/// It takes over a drag from a button inside it, and cancels that button.
class ScrollView : public Container {
public:
    explicit ScrollView(ScrollViewOptions options = {});

    /// Told of the lift of each touch that it followed, with where the touch began.
    std::function<void(const Touch&)> onRelease;

    /// Its origin is the view's top left corner while nothing is scrolled or padded.
    const Handle<Group>& content() const { return content_; }

    /// Points from the start of the content.
    double scrollPosition() const { return scroll_; }
    void scrollTo(double position);
    /// Scrolls `node`, which lies in the content, as near to the middle as it goes.
    void reveal(const Node& node);

    /// Whether `touch` has gone far enough along the axis to be a drag.
    bool isDrag(const Touch& touch) const;
    void beginDrag(const Touch& touch);

    void advance() override;

private:
    void onAdded() override;
    void onFreed() override { onRelease = nullptr; }
    bool handle(const Touch& touch);
    double along(Vec2 vector) const { return options_.axis == Axis::horizontal ? vector.x : vector.y; }
    double scrollLimit() const;
    void place(double position);

    ScrollViewOptions options_;
    Handle<Group> content_;
    double scroll_ = 0;
    double grip_ = 0;       ///< The point of the content under the finger.
    double lastScroll_ = 0; ///< As of the frame before.
    double velocity_ = 0;   ///< Points a frame.
};

/// The innermost scroll view that `node` lies in or is; a false handle if there is none.
Handle<ScrollView> scrollViewAround(const Handle<Node>& node);

} // namespace qdl
