#pragma once

#include "platform/display/image.hpp"

namespace qdl {

/// A picture that reports presses. A touch that is lifted outside it is reported as cancelled.
class WidgetButton : public Image {
public:
    using Image::Image;

    /// Gets the phases began, ended and cancelled.
    std::function<void(TouchPhase)> onEvent;

protected:
    void onAdded() override;
    void onFreed() override { onEvent = nullptr; }

private:
    bool handle(const Touch& touch);

    Rect pressedBounds_; ///< As they were before any press effect shrank them.
};

} // namespace qdl
