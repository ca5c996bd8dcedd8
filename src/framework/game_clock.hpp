#pragma once

#include "platform/base/owner.hpp"
#include "platform/base/ticket.hpp"

#include <optional>

namespace qdl {

class Platform;

/// The frame-time factor and the game clock. Starting either again while it runs does nothing.
class GameClock {
public:
    explicit GameClock(Platform& platform) : platform_(platform) {}

    void initFPS();
    void stopFPS() { measure_.cancel(); }
    void initTimer();

    double FPS = 0;       ///< the last frame's time in sixtieths of a second; 0 until two frames were measured
    double FPS_Debug = 0; ///< the figure of the debug display: 60 at full speed
    double Timer = 0;     ///< seconds for which both the clock and the measure have run
    long Tick = 0;        ///< frames since `initTimer`

private:
    void updateFPS();
    void updateTimer();

    Platform& platform_;
    Owner owner_;
    Ticket measure_;
    Ticket clock_;
    std::optional<long> previousFrame_;
};

} // namespace qdl
