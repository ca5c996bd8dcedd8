/*
 * Runs one racer's share of a race: its laps, its rams, its way back into the lanes and its rider.
 * Laps rest on the sheep's isScored flag, which the arming line and the goal line switch in turn.
 */
#include "modes/lanes/racer.hpp"

#include "gameplay/actors/attach.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/collisions.hpp"
#include "modes/lanes/finish.hpp"
#include "modes/sheep_objects.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Millis rammingCost = 65ms;
constexpr Millis speedOfSkidCell = 50ms;

/// Lies a little after the goal line, which counts again only for one who has been here.
TrackMark armingLine(const Play& play) {
    return {"cmdmv", "r", play.layers.checkpoints};
}

} // namespace

Racer::Racer(Play& play, Actor& sheep, int riderSet)
    : sheep_(handleOf(sheep)), attachment_(genMapObject(play, kinds::bunnyrider, sheep.cell(), {.set = riderSet})) {
    sheep.p.isScored = true; // The grid is just before the goal line.
}

bool Racer::countLap(const Play& play) {
    checkScored(play.tileEngine, sheep(), true, armingLine(play));
    if (!checkScored(play.tileEngine, sheep(), false, goalLine(play)))
        return false;
    // The lap number stops at 3: two crossings raise it from 1, and the third sets reachGoal_
    // instead.
    if (loop_ == GoalLoops)
        reachGoal_ = true;
    else
        ++loop_;
    return true;
}

void Racer::ram(Play& play, const Racer& other) const {
    // The cost usually ends the dash: a ram at 80 ms leaves 145 ms, which is over BreakPoint.
    // Below 55 ms the sheep stays fast enough to ram again.
    if (sheep_->p.mvspd < BreakPoint && checkCollision(play, sheep(), other.sheep(), Collision::colipass))
        sheep_->p.mvspd += rammingCost;
}

bool Racer::returnTo(CellSpan rows) const {
    // The nearest row inside is the target, however far out the sheep is: with rows 5 to 11, row
    // 13 leads to 11 in a single step.
    const int row = std::clamp(sheep_->locY, rows.first, rows.last);
    if (row == sheep_->locY)
        return false;
    sheep_->moveTo({sheep_->locX + 1, row}, {.time = sheep_->p.mvspd});
    return true;
}

void Racer::skidOut(Play& play, double extraLength) const {
    skid(play, sheep(), rider(), skidLength(sheep_->p.mvspd, speedOfSkidCell) + extraLength);
}

void Racer::carryRider(const Play& play) const {
    // Past the goal the rider has a slide or fall of its own, which attaching it would override. A
    // sheep that is hit still takes its rider along.
    if (!reachGoal_ || sheep_->p.isHitten)
        objAttach(sheep(), rider(), {.nonestop = !play.GM.pausing && !play.isOver(), .scale = true});
}

} // namespace qdl
