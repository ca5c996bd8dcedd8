#include "gameplay/actors/animation.hpp"
#include "gameplay/play.hpp"
#include "rabbit/rabbit_harvest.hpp"

namespace qdl {
namespace {

using Kind = TileResult::Kind;

} // namespace

void RabbitHarvest::stepPlayer(Actor& rabbit) {
    GpState& state = play.gpState;
    HarvestRecord& status = record(rabbit);
    if (status.tabStatus.dirSlip)
        rabbit.p.dirFacing = status.tabStatus.dirSlip;
    if (status.cntStatus.Tap > 0 && state.ntap) {
        state.ntap = false;
        --status.cntStatus.Tap;
    }
    // A rabbit that cannot move is inside a warp, whose end alone shows it again: no swipe may cut that short.
    if (state.nswp && status.isMovable) {
        if (rabbit.p.dirFacing && state.dswp == tabCounterFacing(*rabbit.p.dirFacing))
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

/// One swipe releases a status that waits for it.
void RabbitHarvest::spendSwipe(Actor& rabbit) {
    GpState& state = play.gpState;
    HarvestRecord& status = record(rabbit);
    if (status.cntStatus.Swipe <= 0 || !state.nswp)
        return;
    state.nswp = false;
    if (status.isMovable) {
        rabbit.p.dirFacing = state.dswp;
        --status.cntStatus.Swipe;
    }
}

void RabbitHarvest::objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time) {
    HarvestRecord& status = record(mover);
    if (!direction || mover.p.isHitten || !status.isMovable)
        return;
    const HarvestLayers& layers = harvest_.layers;
    const Cell here = mover.cell();
    StepPlan plan{.way = *direction, .target = here + mvAtlas(*direction), .time = time};
    // What it arrives on counts as it sets off, and only if it did arrive: a refused step checks nothing twice.
    std::optional<TileResult> center;
    std::optional<TileResult> crop;
    if (status.isChkCurTileON) {
        center = checkObstacleV2(mover, here, layers.walls, CheckType::center, false);
        crop = checkObstacleV2(mover, here, layers.crops, CheckType::center, true);
    }
    const auto front = checkObstacleV2(mover, plan.target, layers.walls, CheckType::front, false);
    if (isResult(front, Kind::stop))
        plan.refused = true;
    else if (isResult(front, Kind::obstacle))
        showOpenedGate(plan.target, *front);
    if (center)
        leaveTile(mover, plan, *center);
    if (isResult(crop, Kind::crop)) {
        leaveCrop(mover, plan, *crop);
        if (front || center)
            comboBuffer_ = 2;
    }
    plan.isPlain = !front && !center && !crop;
    if (!plan.eats && !status.tabStatus.pauseAnim)
        objAnimate(mover, harvest_.sequences.walk(plan.way), Animate::resume);
    takeStep(mover, plan);
}

} // namespace qdl
