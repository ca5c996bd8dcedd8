/*
 * Keeps a picture invisible until `pulse` shows it and swells it to 1.75 times its size; the end
 * of that transition starts a second one, down to the resting scale and full opacity.
 */
#include "gameplay/hud/icons.hpp"

#include "platform/time/timeline.hpp"

namespace qdl {

HudIcon::HudIcon(Timeline& timeline, Sheet sheet, int frame) : Image(std::move(sheet), frame), timeline_(timeline) {
    isVisible = false;
}

void HudIcon::pulse(double scale) {
    constexpr double swollen = 1.75;
    const auto settle = [this, scale] {
        timeline_.to(handleOf(*this), {.time = 100ms, .alpha = 1, .xScale = scale, .yScale = scale});
    };
    isVisible = true;
    timeline_.to(handleOf(*this),
                 {.time = 100ms, .alpha = 0.75, .xScale = swollen, .yScale = swollen, .onComplete = settle});
}

} // namespace qdl
