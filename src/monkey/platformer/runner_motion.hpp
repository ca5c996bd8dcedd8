#pragma once

#include <string_view>

namespace qdl::platformer {

/// The runner's tuning, in level points a frame, for a frame rate of 60 / `frameFactor` frames a second.
struct Motion {
    double frameFactor = 1;
    double acceleration = 0.2; ///< while the pad is held
    double runLimit = 5;
    double gravity = 0.45; ///< while not on a surface
    double fallLimit = 10; ///< downward only
    double friction = 0.1; ///< towards a standstill, every frame
    double jump = -10;
    double runShare = 0.75; ///< of the run limit, above which the runner runs rather than walks

    /// Speeds grow with the frame factor, and changes of speed with its square.
    static constexpr Motion at(double frameFactor) {
        const double k = frameFactor;
        const Motion base;
        return {.frameFactor = k,
                .acceleration = base.acceleration * k * k,
                .runLimit = base.runLimit * k,
                .gravity = base.gravity * k * k,
                .fallLimit = base.fallLimit * k,
                .friction = base.friction * k * k,
                .jump = base.jump * k,
                .runShare = base.runShare};
    }
    double runThreshold() const { return runShare * runLimit; }
};

/// What the pad, the jump button and the ground have made of the runner. y grows downward.
struct Runner {
    double accelX = 0;
    double velX = 0;
    double velY = 0;
    bool isGrounded = false; ///< on a surface: no gravity, and a jump is allowed
    bool isJumping = false;  ///< from a jump to the next landing
};

/// The pad's pull and the ground's friction on one frame's speeds.
void steer(Runner& runner, const Motion& motion);

/// Leaves the ground upward, if the runner stands on it.
void jump(Runner& runner, const Motion& motion);

/// The sequence that the runner's speed and jump call for, given the one playing. The same when no change is due.
std::string_view nextSequence(std::string_view playing, const Runner& runner, const Motion& motion);

/// How the camera's zoom follows the speed: in small steps towards a wider view, at once towards a closer one.
struct ZoomRule {
    double atRest = 0.75;
    double widening = 0.3; ///< at full run
    double step = 0.006;   ///< up, per update
    double slack = 0.004;  ///< down, before it jumps
};

/// The zoom after one update from `zoom` at the speed `velX`.
double nextZoom(double zoom, double velX, const Motion& motion, const ZoomRule& rule = {});

} // namespace qdl::platformer
