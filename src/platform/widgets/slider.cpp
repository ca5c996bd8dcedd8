/*
 * Shows a value as a handle over two bars and turns touches back into values. Both ways go through
 * setValue(), which clamps, moves the handle and masks the filled bar; only touches call onChange.
 */
#include "platform/widgets/slider.hpp"

#include "platform/display/image.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr int fullValue = 100;

} // namespace

Slider::Slider(const SliderLook& look, double travel, int value) : travel_(travel) {
    make<Image>(look.bars, look.emptyFrame);
    filled_ = make<Group>();
    filled_->make<Image>(look.bars, look.filledFrame);
    handle_ = make<Image>(look.handle, look.handleFrame);
    setValue(value);
    onTouch([this](const Touch& touch) { return handle(touch); });
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, fullValue);
    // With a travel of 200, a value of 75 puts the handle at 150 - 100 = 50.
    handle_->x = travel_ * value_ / fullValue - travel_ / 2;
    const Rect bar = filled_->localBounds();
    filled_->mask = {{bar.left, bar.top}, {handle_->x, bar.top}, {handle_->x, bar.bottom}, {bar.left, bar.bottom}};
}

bool Slider::handle(const Touch& touch) {
    if (!claimFocus(touch))
        return touch.phase == TouchPhase::began;
    if (touch.phase != TouchPhase::cancelled) {
        // The inverse of the placing in setValue(): x 50 of 200 gives 0.25 + 0.5, so 75.
        const double share = contentToLocal(touch.position).x / travel_ + 0.5;
        setValue(static_cast<int>(std::lround(share * fullValue)));
        if (onChange)
            onChange(value_);
    }
    return true;
}

} // namespace qdl
