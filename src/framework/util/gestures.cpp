/*
 * Lets a finger drive a display object through a touch handler, either by a dot that follows the
 * finger and passes its events on, or by turning the object itself. Both ways hold the touch focus
 * from the start of a touch until a phase other than began or moved.
 */
#include "framework/util/gestures.hpp"

#include "core/gm/run_state.hpp"
#include "framework/util/angles.hpp"
#include "platform/display/group.hpp"

#include <utility>

namespace qdl::util {
namespace {

constexpr double dotRadius = 50;
constexpr double dotAlpha = 0.5;

bool followFinger(Node& dot, Node& object, const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        dot.takeFocus(touch);
        return true;
    }
    // Another finger's events are refused, so they neither move the dot nor reach the object.
    if (!dot.hasFocus(touch))
        return false;
    if (touch.phase == TouchPhase::moved)
        dot.setPosition(dot.parent()->contentToLocal(touch.position));
    else
        dot.releaseFocus();
    // The closing event is delivered too, so the object can tell that the drag is over.
    object.deliver(touch);
    return true;
}

void turnWithFinger(Node& object, Vec2 lastPoint, const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        object.takeFocus(touch);
    } else if (touch.phase != TouchPhase::moved) {
        object.releaseFocus();
    } else if (object.hasFocus(touch)) {
        // The pivot is the object's own origin, in the same coordinates as the touch.
        const Vec2 centre = object.localToContent({});
        // Adds the angle swept since the last point, so the object does not jump to face the
        // finger when grabbed.
        object.rotation +=
            smallestAngleDiff(angleBetweenPoints(centre, touch.position), angleBetweenPoints(centre, lastPoint));
    }
}

} // namespace

Handle<Shape> newTrackDot(Group& parent, const Handle<Node>& object, const Touch& touch) {
    auto dot = parent.makeAt<Shape>(parent.contentToLocal(touch.position), circleOutline(dotRadius));
    dot->alpha = dotAlpha;
    dot->onTouch([dot, object](const Touch& event) { return followFinger(*dot, *object, event); });
    // This finger is already down, and without the focus `followFinger` would refuse its moves.
    dot->takeFocus(touch);
    return dot;
}

void rotateObj(const Handle<Node>& object, const GameFlags& game) {
    // The last point is shared because the lambda's own captures are const. `game` is held by
    // reference and must outlive the handler.
    object->onTouch([object, &game, lastPoint = std::make_shared<Vec2>()](const Touch& touch) {
        if (game.pausing)
            return false;
        turnWithFinger(*object, std::exchange(*lastPoint, touch.position), touch);
        return true;
    });
}

} // namespace qdl::util
