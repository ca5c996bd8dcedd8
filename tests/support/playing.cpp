/*
 * Steers the app as a finger would, by named buttons and raw touches, and tells a game's end by
 * the name of the current scene.
 */
#include "support/playing.hpp"

#include "core/gm.hpp"
#include "framework/context.hpp"
#include "platform/platform.hpp"

namespace qdl {

void openFirstLevel(drive::Driver& driver) {
    for (const char* button : {"language.en", "play", "theme.1", "level.1"})
        driver.tap(button);
}

void flick(drive::Driver& driver, Vec2 way) {
    constexpr double reach = 80; // Points.
    const Vec2 start = driver.platform().screen.centre();
    driver.down(start);
    // A `way` of {1, 0} lifts the finger 80 points to the right of the centre, and a longer vector
    // carries it proportionally further.
    driver.up(start + way * reach);
}

bool reachesResult(drive::Driver& driver, Millis limit) {
    return driver.runUntil([&driver] { return driver.scene() == driver.context().GM.scngov; }, limit);
}

} // namespace qdl
