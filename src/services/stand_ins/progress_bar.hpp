#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

#include <algorithm>

namespace qdl {

/// A rounded track, about its position, that fills from the left.
class ProgressBar : public Group {
public:
    ProgressBar() = default;
    ProgressBar(Vec2 size, Color color, Color trackColor) : size_(size), color_(color), trackColor_(trackColor) {}

    /// `share` runs from 0 to 1.
    void show(double share) {
        const double width = std::max(size_.y, size_.x * share);
        filled_->setOutline(roundedRectOutline({width, size_.y}, size_.y / 2));
        filled_->x = (width - size_.x) / 2;
        filled_->isVisible = share > 0;
    }

private:
    void onAdded() override {
        make<Shape>(roundedRectOutline(size_, size_.y / 2), trackColor_);
        filled_ = make<Shape>(rectOutline({}), color_);
    }

    Vec2 size_;
    Color color_;
    Color trackColor_;
    Handle<Shape> filled_;
};

} // namespace qdl
