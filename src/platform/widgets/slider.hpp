#pragma once

#include "platform/display/group.hpp"
#include "platform/display/sheet.hpp"

namespace qdl {

class Image;

/// The frames of a slider. The middle and the fill are stretched.
struct SliderLook {
    Sheet sheet;
    int leftFrame = 1;
    int middleFrame = 2;
    int rightFrame = 3;
    int fillFrame = 4;
    int handleFrame = 5;
};

/// A horizontal slider from 0 to 100, centred on its position.
class Slider : public Group {
public:
    Slider() = default;
    Slider(SliderLook look, double width, int value);

    /// Called for every touch event on the slider.
    std::function<void(int value)> onChange;

    int value() const { return value_; }
    void setValue(int value);

private:
    void onAdded() override;
    void onFreed() override { onChange = nullptr; }
    bool handle(const Touch& touch);
    double travel() const { return width_ - look_.sheet.frameWidth; }

    SliderLook look_;
    double width_ = 0;
    int value_ = 0;
    Handle<Image> fill_;
    Handle<Image> handle_;
};

} // namespace qdl
