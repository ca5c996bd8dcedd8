/*
 * Counts down on a layer of its own and ends the pause when the count runs out. start draws the
 * first number and sets a repeating timer on that layer; each tick then changes the number, until
 * the last one removes the layer and calls resumeGame.
 */
#include "framework/scene_ui/resume_countdown.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"

namespace qdl {
namespace {

constexpr int firstNumber = 3;
constexpr Millis tickTime = 1000ms;
constexpr double guardAlpha = 0.1;
constexpr Vec2 captionOffset{0, -120};
constexpr double captionSize = 36;
constexpr double numberSize = 64;

} // namespace

void ResumeCountdown::start(const Handle<Group>& parent) {
    const Vec2 centre = context_.platform.screen.centre();
    cancel();
    counter_ = firstNumber;
    layer_ = parent->make<Group>();
    genLayerBlack(context_, layer_, guardAlpha);
    genLabel(layer_, context_.texts.get("System", "gameresume"), centre + captionOffset, {.size = captionSize});
    number_ = genLabel(layer_, std::to_string(counter_), centre, {.size = numberSize});
    context_.platform.plain.every(layer_, tickTime, [this] { countdownTick(); });
}

void ResumeCountdown::countdownTick() {
    // With a start at 3, the ticks show 2, 1 and GO! after one, two and three seconds. The fourth
    // brings the counter to -1 and resumes the game, so GO! also stays for a full second.
    if (--counter_ >= 0) {
        number_->setText(counter_ > 0 ? std::to_string(counter_) : "GO!");
    } else {
        layer_->remove();
        resumeGame(context_);
    }
    context_.GM.taud.play("countdown");
}

} // namespace qdl
