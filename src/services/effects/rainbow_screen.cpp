/*
 * Lays one tinted shape over the screen and drives it with two tickets: a frame counter that ends
 * the effect and a timer that changes the colour. `counter_` also decides whether the effect is
 * running, so `stop` cancels it at once while the fade-out goes on. The shape stays on the stage
 * at alpha 0 between runs.
 */
#include "services/effects/rainbow_screen.hpp"

#include "framework/ui/images.hpp"
#include "platform/platform.hpp"

#include <array>

namespace qdl {
namespace {

constexpr std::array palette{convertRGB(170, 244, 8),   convertRGB(127, 229, 255), convertRGB(250, 156, 60),
                             convertRGB(236, 63, 58),   convertRGB(255, 237, 46),  convertRGB(191, 136, 244),
                             convertRGB(244, 105, 194), convertRGB(38, 198, 182),  convertRGB(252, 186, 99)};
// Added on both sides: a visible area of 320 by 480 gets a shape of 340 by 500.
constexpr Vec2 overhang{10, 10};
constexpr Millis fadeTime = 1000ms;

} // namespace

RainbowScreen::RainbowScreen(Platform& platform)
    : platform_(platform),
      overlay_(platform.stage.root()->makeAt<Shape>(platform.screen.centre(),
                                                    rectOutline(platform.screen.visible().size() + overhang * 2))) {
    overlay_->alpha = 0;
    platform.random.reseed(static_cast<std::uint64_t>(platform.device.unixTime()));
}

void RainbowScreen::start(const RainbowOptions& options) {
    // Stored even while the effect runs, so a new duration and blend time apply at once, whereas
    // the timer keeps its old period.
    options_ = options;
    frameCount_ = 1;
    if (isRunning())
        return;
    fadeTo(options.screenCoverAlpha);
    counter_ = platform_.enterFrame.add(overlay_, [this] { countFrame(); });
    colorTimer_ = platform_.plain.every(overlay_, options.colorChangeTime, [this] { changeColor(); });
}

void RainbowScreen::stop() {
    if (!isRunning())
        return;
    counter_.cancel();
    colorTimer_.cancel();
    fadeTo(0);
}

void RainbowScreen::pause() const {
    counter_.pause();
    colorTimer_.pause();
}

void RainbowScreen::resume() const {
    counter_.resume();
    colorTimer_.resume();
}

void RainbowScreen::countFrame() {
    // The count starts at 1, so a duration of 300 stops the effect on the 299th frame counted.
    if (++frameCount_ >= options_.duration)
        stop();
}

void RainbowScreen::changeColor() {
    // Draws until the colour differs from the last one. `lastColor_` starts at -1, so the first
    // draw is always accepted.
    for (const int previous = lastColor_; lastColor_ == previous;)
        lastColor_ = platform_.cosmetic.whole(0, std::ssize(palette) - 1);
    // Blends from the fill as it is now, so a change that comes early does not jump.
    const auto blend = [this, from = overlay_->fill, to = palette[lastColor_]](double share) {
        overlay_->fill = mix(from, to, share);
    };
    platform_.plain.tween(overlay_, {.time = options_.colorChangeTime, .onChange = blend});
}

void RainbowScreen::fadeTo(double alpha) {
    // Ends the fade under way, so that a start during a fade-out does not have two fades pulling
    // at the same alpha.
    fade_.cancel();
    fade_ = platform_.plain.to(overlay_, {.time = fadeTime, .alpha = alpha});
}

} // namespace qdl
