#pragma once

#include "platform/time/easing.hpp"
#include "platform/time/millis.hpp"

#include <cmath>
#include <functional>

namespace qdl {

struct Move {
    Millis time = 0ms;
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
};

/// A position or number on its way through a move. It is spread evenly over the frames in which the move runs, and
/// ends in the frame in which its time is reached: 275 ms is 17 frames of a 17th each, not 16 whole ones and a half.
/// So a walk of such steps, and a camera that follows it, scroll the same distance in every frame.
template <class T>
struct Glide {
    T from;
    T to;
    Move move;
    Millis elapsed = 0ms;

    /// Lets one frame pass and returns the value reached.
    T advance() {
        elapsed += frameTime;
        return isOver() ? to : from + (to - from) * ease(move.easing, elapsed / spanned());
    }
    bool isOver() const { return hasReached(elapsed, move.time); }

private:
    /// The whole frames up to the one that ends it.
    Millis spanned() const { return frameTime * std::ceil((move.time - reachTolerance) / frameTime); }
};

} // namespace qdl
