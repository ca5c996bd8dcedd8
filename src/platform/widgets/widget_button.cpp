/*
 * Turns touches on a picture into press events, claiming the focus first and judging the lift by
 * the bounds stored when the press began.
 */
#include "platform/widgets/widget_button.hpp"

namespace qdl {

void WidgetButton::onAdded() {
    Image::onAdded();
    onTouch([this](const Touch& touch) { return handle(touch); });
}

bool WidgetButton::handle(const Touch& touch) {
    if (!claimFocus(touch))
        return touch.phase == TouchPhase::began;
    TouchPhase phase = touch.phase;
    if (phase == TouchPhase::began)
        pressedBounds_ = contentBounds();
    else if (phase == TouchPhase::ended && !pressedBounds_.contains(touch.position))
        phase = TouchPhase::cancelled;
    // Moves are still answered with true, only not passed on.
    if (phase != TouchPhase::moved && onEvent)
        onEvent(phase);
    return true;
}

} // namespace qdl
