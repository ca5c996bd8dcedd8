#pragma once

#include "platform/time/millis.hpp"

namespace qdl {

class Random;

/// A rival speeds up and slows down by turns. The higher its level, the longer and harder it pushes.
class RivalPace {
public:
    RivalPace(int levelSpeed, Random& random);

    /// One frame, which may change the step time `mvspd`.
    void update(Millis& mvspd, Random& random);

private:
    void changePhase(Random& random);

    int levelSpeed_;          ///< The level, from 1.
    bool accelrating_ = true; ///< The phase: speeding up, or slowing down.
    int cntSpeedChange_;      ///< Frames left of this phase.
};

} // namespace qdl
