/*
 * Turns the latest swipe into one step to the right or into a neighbouring lane. Each call reads
 * the swipe first, as braking or spurring may change the step time, then drifts that time towards
 * the cruising one, and only then moves. The gait left by the first two picks the walking
 * animation.
 */
#include "modes/lanes/runner.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/lanes/course.hpp"

namespace qdl {

void RunnerMode::runnerControl(const Cruise& cruise) {
    if (!play.gpState.dswp)
        return;
    const Direction direction = obeySwipe();
    drift(cruise);
    step(direction);
}

void RunnerMode::keepRunning() {
    if (!play.gpState.dswp)
        play.gpState.dswp = Direction::r;
}

void RunnerMode::showDash() {
    play.particles.emitter("E15")->rotation = 0;
    particleStart(play, "E15", "dash", {.duration = 1500ms, .detach = true});
    play.taud.playAny("dash");
}

/// Returns the way of the next step.
Direction RunnerMode::obeySwipe() {
    SwipeState& swipe = play.gpState;
    // Clearing `nswp` makes a swipe count once, while `dswp` stays set, so the runner keeps going
    // right without more swipes.
    if (!std::exchange(swipe.nswp, false))
        return Direction::r;
    const Direction way = std::exchange(swipe.dswp, Direction::r).value_or(Direction::r);
    gait = way == Direction::l ? brake() : way == Direction::r ? spur() : Gait::cruising;
    const int row = play.player().locY;
    // On an outermost lane, a swipe off the track becomes a plain step to the right.
    const bool changesLane = (way == Direction::u && row > lanes.first) || (way == Direction::d && row < lanes.last);
    return changesLane ? way : Direction::r;
}

void RunnerMode::drift(const Cruise& cruise) {
    Millis& mvspd = play.player().p.mvspd;
    // Only an exact match ends the gait, so the drift must land on `Current`: with 225 ms and a
    // `SpeedUp` of -5 ms, 235 goes to 230, then 225, and the next step cruises.
    if (mvspd == cruise.Current)
        gait = Gait::cruising;
    else
        mvspd += mvspd > cruise.Current ? cruise.SpeedUp : cruise.SlowDown;
}

/// A change of lane tests the cell beside the runner, and lands on the one after it.
void RunnerMode::step(Direction direction) {
    Actor& runner = play.player();
    // A plain walk started before every gait would hold quick legs on their first frame.
    const bool showsGait = runner.p.cntEating == 0;
    const Cell onward = direction == Direction::r ? Cell{} : mvAtlas(Direction::r);
    objMove(play, runner, direction, runner.p.mvspd,
            {.chklyr = {play.layers.walls}, .chkCenter = true, .shft = showsGait, .shift = onward});
    runner.p.dirFacing = Direction::r;
    if (!runner.isMoving())
        standStill(play, runner);
    else if (runner.p.cntEating == 0)
        showGait();
}

void RunnerMode::showGait() {
    const char* suffix = gait == Gait::braking ? "slw" : gait == Gait::dashing ? "fst" : "";
    objAnimate(play.player(), play.sequences.walk(Direction::r) + suffix, Animate::resume);
}

} // namespace qdl
