#pragma once

#include "gameplay/mode.hpp"

namespace qdl {

/// How a runner's step time drifts. Smaller is faster.
struct Cruise {
    Millis Current = 0ms;  ///< The step time that it drifts towards.
    Millis SpeedUp = 0ms;  ///< Added with each step that is slower than that.
    Millis SlowDown = 0ms; ///< Added with each step that is faster.
};

/// A mode whose player runs to the right. Swipes up and down change lane; what the other two do is the mode's.
class RunnerMode : public Mode {
public:
    using Mode::Mode;

protected:
    enum class Gait { cruising, braking, dashing };

    /// Obeys the swipe that is waiting and takes one step. For a player who is at rest and not hit.
    /// It stands until there has been a swipe, or `keepRunning` was called.
    void runnerControl(const Cruise& cruise);
    /// Heads the player to the right, so that it needs no swipe to start.
    void keepRunning();
    /// The flash and the sound of a burst of speed.
    void showDash();

    /// A swipe to the left and to the right. They may change the player's step time; left as they are, only the drift
    /// of `runnerControl` does.
    virtual Gait brake() { return Gait::cruising; }
    virtual Gait spur() { return Gait::cruising; }

    Gait gait = Gait::cruising;

private:
    Direction obeySwipe();
    void drift(const Cruise& cruise);
    void step(Direction direction);
    void showGait();
};

} // namespace qdl
