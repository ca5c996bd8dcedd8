#include "gameplay/play.hpp"
#include "rabbit/rabbit_harvest.hpp"

#include <cmath>
#include <numbers>

namespace qdl {
namespace {

using Kind = TileResult::Kind;

// A spring throws the rabbit over the next cell, somewhat faster than it would walk the two.
constexpr int leapCells = 2;
constexpr double leapTime = 1.5;   ///< Of a step's time.
constexpr double leapHeight = 0.5; ///< How much larger the rabbit is shown at the top of its leap.

bool isSpring(const std::optional<TileResult>& tile) {
    return isResult(tile, Kind::ptile) && tile->name == "getJump";
}

} // namespace

void RabbitHarvest::stepPlayer(Actor& rabbit) {
    GpState& state = play.gpState;
    HarvestRecord& status = record(rabbit);
    if (isLeaping_ && !rabbit.isMoving()) {
        isLeaping_ = false;
        status.isEther = false;
    }
    if (status.tabStatus.dirSlip)
        rabbit.p.dirFacing = status.tabStatus.dirSlip;
    spendTap(rabbit);
    // A rabbit that cannot move is inside a warp, whose end alone shows it again: no swipe may cut that short. Nor may
    // one bring it down in the middle of a leap.
    if (state.nswp && status.isMovable) {
        if (!isLeaping_ && rabbit.p.dirFacing && state.dswp == tabCounterFacing(*rabbit.p.dirFacing))
            rabbit.cancelMove();
        rabbit.p.dirFacing = state.dswp;
    }
    if (rabbit.isMoving())
        return;
    if (!rabbit.p.isHitten && !rabbit.p.isStopped && status.isMovable &&
        status.tabStatus.Movement != MovementStatus::onStuck) {
        state.nswp = false;
        objMoveV2(rabbit, rabbit.p.dirFacing, status.mvspd_mod);
    }
    if (state.nswp)
        rabbit.p.isStopped = false;
}

void RabbitHarvest::objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time) {
    std::optional<StepPlan> step = planStep(mover, direction, time);
    if (!step)
        return;
    StepPlan& plan = *step;
    HarvestRecord& status = record(mover);
    const HarvestLayers& layers = harvest_.layers;
    const Cell here = mover.cell();
    // What it arrives on counts as it sets off, and only if it did arrive: a refused step checks nothing twice.
    std::optional<TileResult> center;
    std::optional<TileResult> crop;
    if (status.isChkCurTileON) {
        center = checkObstacleV2(mover, here, layers.walls, CheckType::center, false);
        crop = checkObstacleV2(mover, here, layers.crops, CheckType::center, true);
    }
    std::optional<TileResult> front;
    const bool onSpring = isSpring(center);
    const bool leaps = onSpring && leapFrom(mover, plan, front);
    if (onSpring)
        center.reset(); // A spring that cannot throw it lets it walk on.
    if (!leaps)
        front = checkObstacleV2(mover, plan.target, layers.walls, CheckType::front, false);
    meetFront(plan, front);
    if (center)
        leaveTile(mover, plan, *center);
    if (isResult(crop, Kind::crop)) {
        leaveCrop(mover, plan, *crop);
        if (front || center)
            comboBuffer_ = 2;
    }
    plan.isPlain = !front && !center && !crop && !leaps;
    walkStep(mover, plan);
    if (leaps && mover.isMoving())
        showLeap(mover, plan.time);
    else if (onSpring && plan.refused)
        status.isChkCurTileON = true; // Hemmed in, it may still spring the way that the next swipe sends it.
}

/// Aims the step at the cell beyond the next, if the rabbit may land there: `landing` is what it meets there.
bool RabbitHarvest::leapFrom(Actor& mover, StepPlan& plan, std::optional<TileResult>& landing) {
    const Cell far = mover.cell() + mvAtlas(plan.way) * leapCells;
    if (!play.tileEngine.grid().indexOf(far))
        return false;
    landing = checkObstacleV2(mover, far, harvest_.layers.walls, CheckType::front, false);
    if (isResult(landing, Kind::stop)) {
        landing.reset();
        return false;
    }
    plan.target = far;
    plan.time *= leapTime;
    return true;
}

/// Up and down again: the rabbit swells towards the eye and shrinks back as it lands. Whatever it flies over cannot
/// touch it.
void RabbitHarvest::showLeap(Actor& rabbit, Millis time) {
    isLeaping_ = true;
    record(rabbit).isEther = true;
    play.taud.playAny("dash");
    play.timeline.tween(*this, {.time = time, .onChange = [rabbit = handleOf(rabbit)](double done) {
                                    if (!rabbit)
                                        return;
                                    const double swell = 1 + leapHeight * std::sin(done * std::numbers::pi);
                                    rabbit->xScale = std::copysign(rabbit->p.scaleOX * swell, rabbit->xScale);
                                    rabbit->yScale = rabbit->p.scaleOY * swell;
                                }});
}

} // namespace qdl
