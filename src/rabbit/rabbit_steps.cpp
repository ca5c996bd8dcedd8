#include "gameplay/actors/animation.hpp"
#include "gameplay/play.hpp"
#include "rabbit/rabbit_harvest.hpp"

namespace qdl {
namespace {

using Kind = TileResult::Kind;

constexpr Millis warpTime = 1000ms;
constexpr double fastTile = 0.5;
constexpr double slowTile = 1.5;
constexpr double fastCrop = 0.75;
constexpr double slowCrop = 1.5;

bool is(const std::optional<TileResult>& result, Kind kind) {
    return result && result->kind == kind;
}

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
    if (is(front, Kind::stop))
        plan.refused = true;
    else if (is(front, Kind::obstacle))
        play.taud.play("score");
    if (center)
        leaveTile(mover, plan, *center);
    if (is(crop, Kind::crop)) {
        leaveCrop(mover, plan, *crop);
        if (front || center)
            comboBuffer_ = 2;
    }
    plan.isPlain = !front && !center && !crop;
    if (!plan.eats && !status.tabStatus.pauseAnim)
        objAnimate(mover, harvest_.sequences.walk(plan.way), Animate::resume);
    takeStep(mover, plan);
}

void RabbitHarvest::leaveTile(Actor& mover, StepPlan& plan, const TileResult& tile) {
    HarvestRecord& status = record(mover);
    switch (tile.kind) {
    case Kind::stop: plan.refused = true; break;
    case Kind::ptile: leavePowerTile(mover, plan, tile); break;
    case Kind::obstacle:
        plan.refused = tile.name != "getMud" && tile.name != "getGate";
        applyStatus(play, harvest_.words, mover, status, tile.name, plan.way);
        plan.time = status.mvspd_mod;
        break;
    case Kind::pickup: play.taud.play("score"); break;
    case Kind::powerup: gainPowerUp(play, *powerUps_, mover, status, tile.name); break;
    case Kind::crop: break;
    }
}

void RabbitHarvest::leavePowerTile(Actor& mover, StepPlan& plan, const TileResult& tile) {
    HarvestRecord& status = record(mover);
    if (tile.name == "force") {
        plan.way = tile.isRandom ? play.random.pick(tabFacing) : tile.direction.value_or(plan.way);
        mover.p.dirFacing = plan.way;
        plan.target = mover.cell() + mvAtlas(plan.way);
        play.taud.playAny("swipe");
    } else if (tile.name == "getWarp") {
        if (status.cntStatus.Warp < 0 || !(plan.warp = nextWarp(data_, tile.pair, tile.number)))
            return;
        play.taud.playAny("swipe");
        applyStatus(play, harvest_.words, mover, status, "getWarp");
    } else if (tile.name == "fast" || tile.name == "slow") {
        plan.time *= tile.name == "fast" ? fastTile : slowTile;
        play.taud.playAny("swipe");
    } else if (tile.name == "getStop") {
        if (status.cntStatus.Swipe == 0)
            applyStatus(play, harvest_.words, mover, status, "getStop");
    } else {
        plan.refused = true;
        applyStatus(play, harvest_.words, mover, status, tile.name, plan.way);
    }
}

void RabbitHarvest::leaveCrop(Actor& mover, StepPlan& plan, const TileResult& crop) {
    HarvestRecord& status = record(mover);
    if (mover.p.characterType == CharacterType::tilvane && !status.tabStatus.pauseAnim) {
        plan.eats = true;
        objAnimate(mover, harvest_.sequences.eat(plan.way), Animate::resume);
    }
    if (crop.name == "fast")
        plan.time *= fastCrop;
    else if (crop.name == "slow")
        plan.time *= slowCrop;
    else if (crop.name == "dash" || crop.name == "stuck") {
        plan.refused = true;
        applyStatus(play, harvest_.words, mover, status, crop.name == "dash" ? "getDash" : "getStuck");
    }
    if (crop.group && crop.name == "starDot")
        stars_.onDotEaten(*crop.group);
    else if (crop.group)
        stars_.onHeadEaten(*crop.group);
    play.taud.play("score");
}

void RabbitHarvest::takeStep(Actor& mover, StepPlan& plan) {
    HarvestRecord& status = record(mover);
    if (!play.isOver()) {
        plan.refused = plan.refused || status.tabStatus.Halt;
        if (plan.warp) {
            warpTo(mover, *plan.warp);
            plan.refused = true;
        } else if (!plan.refused) {
            if (plan.isPlain && comboBuffer_-- <= 0)
                play.gpState.curCombo = 0;
            status.isChkCurTileON = true;
            mover.cancelMove();
            mover.moveTo(plan.target, {.time = plan.time});
            status.dirMoving = mover.p.dirFacing;
            ++status.cntStatus.Warp;
            --status.cntStatus.Step;
            if (play.isPlayer(mover))
                play.taud.playAny("step");
        } else {
            status.isChkCurTileON = false;
            mover.pause();
        }
    }
    if (plan.refused) {
        status.tabStatus.dirSlip.reset();
        mover.p.isStopped = true;
        mover.pause();
    }
}

/// Out of sight to the other end, where it waits for a swipe.
void RabbitHarvest::warpTo(Actor& mover, Cell cell) {
    mover.isVisible = false;
    mover.cancelMove();
    mover.moveTo(cell, {.time = warpTime, .onComplete = [this, &mover] {
                            mover.isVisible = true;
                            HarvestRecord& status = record(mover);
                            status.isMovable = true;
                            status.dirMoving = mover.p.dirFacing;
                        }});
}

} // namespace qdl
