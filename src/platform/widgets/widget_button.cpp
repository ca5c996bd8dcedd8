#include "platform/widgets/widget_button.hpp"

namespace qdl {

void WidgetButton::onAdded() {
    Image::onAdded();
    onTouch([this](const Touch& touch) { return handle(touch); });
}

bool WidgetButton::handle(const Touch& touch) {
    TouchPhase phase = touch.phase;
    if (phase == TouchPhase::began && !hasFocus()) {
        takeFocus(touch);
        pressedBounds_ = contentBounds();
    } else if (!hasFocus(touch)) {
        return phase == TouchPhase::began;
    } else if (phase == TouchPhase::ended && !pressedBounds_.contains(touch.position)) {
        phase = TouchPhase::cancelled;
    }
    if (phase != TouchPhase::moved && onEvent)
        onEvent(phase);
    return true;
}

} // namespace qdl
