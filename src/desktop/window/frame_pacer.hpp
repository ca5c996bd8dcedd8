#pragma once

#include "platform/time/millis.hpp"

namespace qdl {

/// Says when frames are due, 60 a second on any monitor. Times are on any one steady clock.
class FramePacer {
public:
    static constexpr int mostFramesAtOnce = 5;

    explicit FramePacer(Millis now) : nextDue_(now) {}

    Millis nextDue() const { return nextDue_; }

    /// The frames to run before the next picture. What a stall has cost beyond the bound is dropped.
    int takeDueFrames(Millis now) {
        int count = 0;
        for (; nextDue_ <= now && count < mostFramesAtOnce; ++count)
            nextDue_ += frameTime;
        if (nextDue_ <= now)
            nextDue_ = now + frameTime;
        return count;
    }

private:
    Millis nextDue_;
};

} // namespace qdl
