/*
 * Moves a wolf through three phases: seen, hiding and hidden. Entering grass starts a count that
 * each update carries on, and when it runs out the wolf fades and gets a short step time. The
 * first update that finds the wolf moved brings it back to seen, with a dash if it was hidden.
 */
#include "modes/fields/ambush.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr int cdHide = 15; ///< Turns of hiding until the wolf is hidden.
constexpr double hiddenAlpha = 0.5;
constexpr Millis dashStepTime = 120ms;
constexpr Millis dashDecay = 1ms; ///< Added to the step time in each turn out in the open.

Burst puffAt(const Play& play, const Actor& wolf) {
    return {.at = play.inCameraLayer(wolf), .rate = 12, .duration = 1100ms, .detach = true};
}

} // namespace

void Ambush::enterGrass(Actor& wolf) {
    if (phase_ != Phase::seen)
        return;
    phase_ = Phase::hiding;
    // Without this, the step into the grass would make the next update break cover at once.
    wolf.p.isMoved = false;
    rustle(wolf);
}

void Ambush::update(Actor& wolf) {
    // The old count is compared, so a count from 0 passes 15 on the 17th update.
    if (phase_ == Phase::hiding && cntHide_++ > cdHide)
        vanish(wolf);
    if (wolf.p.dirFacing)
        play_.particles.emitter("E15")->rotation = tabFaceRotation(*wolf.p.dirFacing);
    if (!wolf.p.isMoved)
        return;
    // A longer step time is a slower wolf: from 120 ms, the dash fades by 1 ms a turn until the
    // normal pace caps it.
    wolf.p.mvspd = std::min(wolf.p.mvspd + dashDecay, play_.tuning.TabSpeedPlayer);
    breakCover(wolf);
}

void Ambush::vanish(Actor& wolf) {
    phase_ = Phase::hidden;
    wolf.p.mvspd = dashStepTime;
    fade_ = play_.timeline.to(handleOf(wolf), {.time = 1200ms, .alpha = hiddenAlpha});
    play_.taud.play("smoke");
    particleStart(play_, "E10", "smoke", puffAt(play_, wolf));
}

void Ambush::breakCover(Actor& wolf) {
    // Must be tested before the phase is reset below, or the dash would never show.
    if (isHidden()) {
        play_.taud.playAny("dash");
        rustle(wolf);
        particleStart(play_, "E15", "dash", {.duration = 1500ms, .once = false, .detach = true});
    }
    phase_ = Phase::seen;
    cntHide_ = 0;
    // A fade still running would pull the alpha down again after it is set to 1.
    fade_.cancel();
    wolf.alpha = 1;
}

void Ambush::rustle(const Actor& wolf) {
    particleStart(play_, "E11", play_.platform.cosmetic.pick(std::array{"grass1", "grass2"}), puffAt(play_, wolf));
    play_.taud.playAny("graze");
}

} // namespace qdl
