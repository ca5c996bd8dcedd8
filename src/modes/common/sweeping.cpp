/*
 * Gives sweeping modes their touch test, their light hit and their wool effect.
 */
#include "modes/common/sweeping.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"

namespace qdl {

bool isSweeping(const Play& play, const Touch& touch) {
    // Counting moved as well as began lets one finger hit several targets without being lifted.
    return !play.GM.pausing && (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved);
}

void sweepHit(Play& play, Actor& target, bool rehit) {
    // The range is fixed at one cell and the damage at one point; only the time varies.
    objHit(play, target, {.range = {1, 1}, .dmg = 1, .time = knockTime(play, 3, 8), .rehit = rehit});
}

void shedWool(Play& play, const Actor& sheep) {
    particleStart(play, "E20", woolOf(sheep), {.at = play.onScreen(sheep), .rate = 12, .detach = true});
}

} // namespace qdl
