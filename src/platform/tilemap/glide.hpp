#pragma once

#include "platform/time/easing.hpp"
#include "platform/time/millis.hpp"

#include <functional>

namespace qdl {

struct Move {
    Millis time = 0ms;
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
};

/// A position or number on its way through a move.
template <class T>
struct Glide {
    T from;
    T to;
    Move move;
    Millis elapsed = 0ms;

    /// Lets one frame pass and returns the value reached.
    T advance() {
        elapsed += frameTime;
        return isOver() ? to : from + (to - from) * ease(move.easing, elapsed / move.time);
    }
    bool isOver() const { return hasReached(elapsed, move.time); }
};

} // namespace qdl
