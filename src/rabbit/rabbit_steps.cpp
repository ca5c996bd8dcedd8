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
    Direction way = *direction;
    const Cell here = mover.cell();
    Cell target = here + mvAtlas(way);
    bool refused = false;
    bool eats = false;
    std::optional<Cell> warp;

    std::optional<TileResult> center;
    std::optional<TileResult> crop;
    if (status.isChkCurTileON) {
        center = checkObstacleV2(mover, here, layers.walls, CheckType::center, false);
        crop = checkObstacleV2(mover, here, layers.crops, CheckType::center, true);
    }
    const auto front = checkObstacleV2(mover, target, layers.walls, CheckType::front, false);

    if (is(front, Kind::stop))
        refused = true;
    else if (is(front, Kind::obstacle))
        play.taud.play("score");

    if (is(center, Kind::stop))
        refused = true;
    else if (is(center, Kind::ptile)) {
        const TileResult& tile = *center;
        if (tile.name == "force") {
            way = tile.isRandom ? play.random.pick(tabFacing) : tile.direction.value_or(way);
            mover.p.dirFacing = way;
            target = here + mvAtlas(way);
            play.taud.playAny("swipe");
        } else if (tile.name == "getWarp") {
            if (status.cntStatus.Warp >= 0)
                if ((warp = nextWarp(data_, tile.pair, tile.number))) {
                    play.taud.playAny("swipe");
                    applyStatus(play, harvest_.words, mover, status, "getWarp");
                }
        } else if (tile.name == "fast" || tile.name == "slow") {
            time *= tile.name == "fast" ? fastTile : slowTile;
            play.taud.playAny("swipe");
        } else if (tile.name == "getStop") {
            if (status.cntStatus.Swipe == 0)
                applyStatus(play, harvest_.words, mover, status, "getStop");
        } else {
            refused = true;
            applyStatus(play, harvest_.words, mover, status, tile.name, way);
        }
    } else if (is(center, Kind::obstacle)) {
        refused = center->name != "getMud" && center->name != "getGate";
        applyStatus(play, harvest_.words, mover, status, center->name, way);
        time = status.mvspd_mod;
    } else if (is(center, Kind::pickup))
        play.taud.play("score");
    else if (is(center, Kind::powerup))
        gainPowerUp(play, *powerUps_, mover, status, center->name);

    if (is(crop, Kind::crop)) {
        const TileResult& eaten = *crop;
        if (mover.p.characterType == CharacterType::tilvane && !status.tabStatus.pauseAnim) {
            eats = true;
            objAnimate(mover, harvest_.sequences.eat(way), Animate::resume);
        }
        if (eaten.name == "fast")
            time *= fastCrop;
        else if (eaten.name == "slow")
            time *= slowCrop;
        else if (eaten.name == "dash" || eaten.name == "stuck") {
            refused = true;
            applyStatus(play, harvest_.words, mover, status, eaten.name == "dash" ? "getDash" : "getStuck");
        }
        play.taud.play("score");
    }

    if (!eats && !status.tabStatus.pauseAnim)
        objAnimate(mover, harvest_.sequences.walk(way), Animate::resume);

    if (!play.isOver()) {
        refused = refused || status.tabStatus.Halt;
        if (warp) {
            warpTo(mover, *warp);
            refused = true;
        } else if (!refused) {
            status.isChkCurTileON = true;
            mover.cancelMove();
            mover.moveTo(target, {.time = time});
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
    if (refused) {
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
