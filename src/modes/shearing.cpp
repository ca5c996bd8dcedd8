#include "modes/shearing.hpp"

#include "gameplay/play.hpp"
#include "gameplay/steps/explosions.hpp"
#include "modes/common/sweeping.hpp"

namespace qdl {

/// The touch goes on to those who stand behind the target.
bool Shearing::tap(Actor& target, const Touch& touch) {
    if (isSweeping(play, touch) && target.p.characterType == characters::sheep && !target.p.isHitten)
        shear(target);
    return false;
}

void Shearing::shear(Actor& sheep) {
    sweepHit(play, sheep, true);
    if (sheep.p.epldrng) {
        detonate(play, sheep);
        return;
    }
    shedWool(play, sheep);
    play.taud.play("smoke");
}

} // namespace qdl
