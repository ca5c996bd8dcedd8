#include "modes/shearing.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/explosions.hpp"

namespace qdl {

/// The touch goes on to those who stand behind the target.
bool Shearing::tap(Actor& target, const Touch& touch) {
    const bool isDown = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    if (isDown && !play.GM.pausing && target.p.characterType == CharacterType::sheep && !target.p.isHitten)
        shear(target);
    return false;
}

void Shearing::shear(Actor& sheep) {
    objHit(play, sheep, {.range = {1, 1}, .dmg = 1, .time = knockTime(play, 3, 8), .rehit = true});
    if (sheep.p.epldrng) {
        detonate(play, sheep);
        return;
    }
    particleStart(play, "E20", woolOf(sheep), {.at = play.onScreen(sheep), .rate = 12, .detach = true});
    play.taud.play("smoke");
}

} // namespace qdl
