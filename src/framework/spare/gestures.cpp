/*
 * Offers two ways to handle a finger on an object. A tracking dot takes the finger over, moves
 * with it and passes its later events on to the object, marking double taps. Alternatively, a
 * touch handler on the object itself turns it by the angle the finger sweeps round the object's
 * origin.
 */
#include "framework/spare/gestures.hpp"

#include "core/gm/run_state.hpp"
#include "framework/spare/angles.hpp"
#include "platform/base/console.hpp"
#include "platform/display/stage.hpp"

#include <utility>

namespace qdl::util {
namespace {

constexpr double dotRadius = 50;
constexpr double dotAlpha = 0.5;
constexpr long doubleTapFrames = 18; ///< from the end of one tap to the end of the next, at most
constexpr double tapSlack = 10;      ///< points that a tapping finger may travel

class TrackDot : public Shape {
public:
    TrackDot() = default;
    explicit TrackDot(Handle<Node> object) : Shape(circleOutline(dotRadius)), object_(std::move(object)) {}

private:
    void onAdded() override {
        alpha = dotAlpha;
        onTouch([this](const Touch& touch) { return follow(touch); });
    }

    void onFreed() override { object_ = {}; }

    // Takes the touch by value, so that `numTaps` can be changed before delivery. A `began` only
    // takes the focus and is not passed on; touches of other fingers are refused.
    bool follow(Touch touch) {
        if (touch.phase == TouchPhase::began) {
            takeFocus(touch);
            return true;
        }
        if (!hasFocus(touch))
            return false;
        if (touch.phase == TouchPhase::moved)
            setPosition(parent()->contentToLocal(touch.position));
        else
            releaseFocus();
        // A cancelled touch or one that ends more than 10 points from its start is no tap and
        // leaves `lastTap_` alone.
        if (touch.phase == TouchPhase::ended && lengthOf(touch.start, touch.position) <= tapSlack)
            touch.numTaps = countTap();
        object_->deliver(touch);
        return true;
    }

    // Taps ending at frames 100 and 118 give 2, at 100 and 119 give 1. Each tap becomes the new
    // reference, so a third quick one gives 2 again.
    int countTap() {
        const long now = stage()->frame();
        const auto last = std::exchange(lastTap_, now);
        return last && now - *last <= doubleTapFrames ? 2 : 1;
    }

    Handle<Node> object_;
    std::optional<long> lastTap_; ///< its frame
};

void turnWithFinger(Node& object, Vec2 lastPoint, const Touch& touch, const Console& console) {
    if (touch.phase == TouchPhase::began) {
        object.takeFocus(touch);
    } else if (touch.phase != TouchPhase::moved) {
        object.releaseFocus();
    } else if (object.hasFocus(touch)) {
        // Only the change of angle is added, so the object does not jump to the finger. Moving
        // from 350 to 10 adds 20.
        const Vec2 centre = object.localToContent({});
        const double oldAngle = angleBetweenPoints(centre, lastPoint);
        object.rotation += smallestAngleDiff(angleBetweenPoints(centre, touch.position), oldAngle);
        console.print("angle {}, rotation {}", oldAngle, object.rotation);
    }
}

} // namespace

Handle<Shape> newTrackDot(Group& parent, const Handle<Node>& object, const Touch& touch) {
    auto dot = parent.makeAt<TrackDot>(parent.contentToLocal(touch.position), object);
    // The `began` of this touch happened before the dot existed, so the focus is taken here;
    // without it `follow` would refuse the finger.
    dot->takeFocus(touch);
    return dot;
}

void rotateObj(const Handle<Node>& object, const GameFlags& game, const Console& console) {
    object->onTouch([object, &game, &console, lastPoint = std::make_shared<Vec2>()](const Touch& touch) {
        if (game.pausing)
            return false;
        // Every touch is stored, including `began`, so the first move is measured from where the
        // finger came down.
        turnWithFinger(*object, std::exchange(*lastPoint, touch.position), touch, console);
        return true;
    });
}

} // namespace qdl::util
