#pragma once

#include "platform/display/group.hpp"
#include "platform/display/sheet.hpp"

namespace qdl {

class Image;

/// The pictures of a slider. The filled bar is shown up to the handle, and the empty one beyond it.
struct SliderLook {
    Sheet bars;
    int emptyFrame = 1;
    int filledFrame = 2;
    Sheet handle;
    int handleFrame = 1;
};

/// A horizontal slider from 0 to 100, centred on its position.
class Slider : public Group {
public:
    Slider() = default;
    /// `travel` is how far the handle goes, in points.
    Slider(const SliderLook& look, double travel, int value);

    /// Called for every touch event on the slider.
    std::function<void(int value)> onChange;

    int value() const { return value_; }
    void setValue(int value);

private:
    void onFreed() override { onChange = nullptr; }
    bool handle(const Touch& touch);

    double travel_ = 1;
    int value_ = 0;
    Handle<Group> filled_;
    Handle<Image> handle_;
};

} // namespace qdl
