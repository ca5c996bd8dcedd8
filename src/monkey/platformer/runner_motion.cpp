/*
 * Turns a pull and a jump into speeds, then picks the sequence and the camera zoom that go with
 * them. `steer` and `jump` change the `Runner`; `nextSequence` and `nextZoom` only compute the
 * next value from the current one, so the caller feeds each result back in.
 */
#include "monkey/platformer/runner_motion.hpp"

#include "monkey/platformer/runner_sheet.hpp"

#include <algorithm>
#include <cmath>

namespace qdl::platformer {
namespace {

bool facesLeft(std::string_view sequence) {
    return sequence.ends_with("Left");
}

bool isJump(std::string_view sequence) {
    return sequence == sequences::jumpRight || sequence == sequences::jumpLeft;
}

} // namespace

void steer(Runner& runner, const Motion& motion) {
    runner.velX = std::clamp(runner.velX + runner.accelX, -motion.runLimit, motion.runLimit);
    if (!runner.isGrounded)
        runner.velY += motion.gravity;
    runner.velY = std::min(runner.velY, motion.fallLimit);
    const double speed = std::abs(runner.velX);
    // Friction follows the clamp, so a steady pull settles at 4.9, not 5, at frame factor 1. A
    // speed under the friction becomes exactly 0 instead of changing sign, and `nextSequence`
    // tests for that 0.
    runner.velX = speed < motion.friction ? 0 : std::copysign(speed - motion.friction, runner.velX);
}

void jump(Runner& runner, const Motion& motion) {
    if (!runner.isGrounded)
        return;
    runner.velY = motion.jump;
    runner.isGrounded = false;
    runner.isJumping = true;
}

std::string_view nextSequence(std::string_view playing, const Runner& runner, const Motion& motion) {
    using namespace sequences;
    if (runner.isJumping) {
        if (isJump(playing))
            return playing;
        // The name playing supplies the side, since a jump may start at speed 0; the side then
        // holds until the landing.
        return facesLeft(playing) ? jumpLeft : jumpRight;
    }
    const double velX = runner.velX;
    if (velX == 0 && isJump(playing))
        return facesLeft(playing) ? standLeft : standRight;
    if (velX > motion.runThreshold())
        return runRight;
    if (velX > 0)
        return walkRight;
    if (velX < -motion.runThreshold())
        return runLeft;
    if (velX < 0)
        return walkLeft;
    return facesLeft(playing) ? standLeft : standRight;
}

double nextZoom(double zoom, double velX, const Motion& motion, const ZoomRule& rule) {
    // With the default rule, half the run limit gives 0.75 - 0.3 * 0.5 = 0.6.
    const double target = rule.atRest - rule.widening * std::abs(velX) / motion.runLimit;
    // At half the frame rate a shortfall of exactly one step is left alone.
    const bool isBelow = motion.frameFactor > 1 ? target - zoom > rule.step : target - zoom >= rule.step;
    if (isBelow)
        return zoom + rule.step;
    if (zoom - target > rule.slack)
        return target;
    return zoom;
}

} // namespace qdl::platformer
