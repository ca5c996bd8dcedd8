/*
 * Shifts a content group under a fixed window along one axis. Touches reach handle(), which moves
 * the content through place(), where scroll_ and the content's position are set together. While a
 * touch has the focus advance() measures the drag's speed, and afterwards it spends that speed as
 * a fling.
 */
#include "platform/widgets/scroll_view.hpp"

#include "platform/display/shape.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr double dragThreshold = 10; // Points.
constexpr double restingSpeed = 0.1; // Points a frame.
constexpr double topSpeed = 40;

} // namespace

ScrollView::ScrollView(ScrollViewOptions options) : Container(options.size), options_(options) {}

void ScrollView::onAdded() {
    if (options_.background)
        make<Shape>(rectOutline(options_.size), *options_.background);
    content_ = make<Group>();
    place(0);
    onTouch([this](const Touch& touch) { return handle(touch); });
}

void ScrollView::scrollTo(double position) {
    velocity_ = 0;
    place(position);
}

void ScrollView::reveal(const Node& node) {
    // Local points are measured from the view's centre, so a node 40 points past the middle needs
    // 40 more of scroll.
    scrollTo(scroll_ + along(contentToLocal(node.contentBounds().centre())));
}

bool ScrollView::isDrag(const Touch& touch) const {
    return std::abs(along(touch.position - touch.start)) > dragThreshold;
}

void ScrollView::beginDrag(const Touch& touch) {
    takeFocus(touch);
    // Taken from where the touch began, so a drag recognised late catches up: scroll 50 and a
    // start at 20 give 70, and a finger now at 5 scrolls to 65.
    grip_ = scroll_ + along(contentToLocal(touch.start));
    lastScroll_ = scroll_;
    velocity_ = 0;
}

void ScrollView::advance() {
    Container::advance();
    if (hasFocus()) {
        // Averaging smooths the speed: 12 points a frame from rest reads 6, 9, 10.5. A finger held
        // still halves it each frame, so a pause before lifting weakens the fling.
        velocity_ = std::clamp((velocity_ + scroll_ - lastScroll_) / 2, -topSpeed, topSpeed);
        lastScroll_ = scroll_;
    } else if (std::abs(velocity_) > restingSpeed) {
        velocity_ *= options_.friction;
        place(scroll_ + velocity_);
    }
}

bool ScrollView::handle(const Touch& touch) {
    if (!claimFocus(touch))
        return touch.phase == TouchPhase::began;
    if (touch.phase == TouchPhase::began)
        beginDrag(touch);
    else if (touch.phase != TouchPhase::cancelled)
        place(grip_ - along(contentToLocal(touch.position)));
    if (touch.phase == TouchPhase::ended && onRelease)
        onRelease(touch);
    return true;
}

double ScrollView::scrollLimit() const {
    const Rect box = content_->localBounds();
    const double extent = options_.paddingBefore + along({box.right, box.bottom}) + options_.paddingAfter;
    // Content shorter than the view gives 0, as std::clamp in place() needs a limit that is not
    // negative.
    return std::max(extent - along(options_.size), 0.0);
}

void ScrollView::place(double position) {
    scroll_ = std::clamp(position, 0.0, scrollLimit());
    const Vec2 axis = options_.axis == Axis::horizontal ? Vec2{1, 0} : Vec2{0, 1};
    content_->setPosition(axis * (options_.paddingBefore - scroll_) - options_.size / 2);
}

Handle<ScrollView> scrollViewAround(const Handle<Node>& node) {
    for (Handle<Node> around = node; around; around = around->parent())
        if (auto view = around.as<ScrollView>())
            return view;
    return {};
}

} // namespace qdl
