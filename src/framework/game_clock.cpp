#include "framework/game_clock.hpp"

#include "framework/util/text_format.hpp"
#include "platform/platform.hpp"

namespace qdl {

void GameClock::initFPS() {
    if (!measure_.isActive())
        measure_ = platform_.enterFrame.add(owner_, [this] { updateFPS(); });
}

void GameClock::initTimer() {
    if (!clock_.isActive())
        clock_ = platform_.enterFrame.add(owner_, [this] { updateTimer(); });
}

void GameClock::updateFPS() {
    // The platform's time is whole frames. Counting them keeps the factor at exactly 1, where milliseconds would not.
    const long frame = platform_.frame();
    FPS = static_cast<double>(frame - previousFrame_.value_or(frame));
    FPS_Debug = roundidp(FPS, 2) * framesPerSecond;
    previousFrame_ = frame;
}

void GameClock::updateTimer() {
    Timer += FPS / framesPerSecond;
    ++Tick;
}

} // namespace qdl
