/*
 * Looks at the driver's sprites every 250 ms and taps the first standing mole, if there is one.
 */
#include "play/punch_bot.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Millis betweenLooks = 250ms;

/// Those at rest wait above the screen.
bool isStandingMole(const drive::SeenSprite& sprite) {
    return sprite.sequence == "mole" && !sprite.isMoving && sprite.box.top > 0;
}

} // namespace

void punchMoles(drive::Driver& driver, int punches) {
    // Only a game over logged after this point ends the loop, so one driver can play several games
    // in turn.
    const int gamesOver = driver.timesLogged("game_over");
    while (punches > 0 && driver.timesLogged("game_over") == gamesOver) {
        const auto targets = driver.sprites("mole_mp");
        if (const auto mole = std::ranges::find_if(targets, isStandingMole); mole != targets.end()) {
            driver.tap(mole->box.centre());
            --punches;
        }
        driver.wait(betweenLooks);
    }
}

} // namespace qdl
