/*
 * Carries a mover's step from plan to motion. planStep makes a StepPlan from the facing and the
 * step time, and the meet and leave methods change it by reference according to what the tiles
 * answered: refused, turned, sped up, slowed or sent through a warp. takeStep comes last, because
 * it acts on whatever the plan says by then and writes the outcome to the mover's record. The
 * spend methods pay the taps and swipes that a mover owes out of the input shared in gpState.
 */
#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"
#include "rules/harvest/harvest_game.hpp"

namespace qdl {
namespace {

using Kind = TileResult::Kind;

constexpr Millis warpTime = 1000ms;
constexpr double fastTile = 0.5;
constexpr double slowTile = 1.5;
constexpr double fastCrop = 0.75;
constexpr double slowCrop = 1.5;

constexpr Millis fadeTime = 500ms;
constexpr double popRise = 24; ///< Points above the cell.

} // namespace

// Frames count from 1, so frame 1 keeps the sheet's first cell and frame 3 moves on by 2. The
// sheet's file follows the theme: the world's for "normal", the items' for the rest.
SheetCell HarvestGame::cropIcon(const TileResult& crop) const {
    const TileThemes& themes = play.request.tileSet;
    const bool isPlain = crop.name == "normal";
    SheetCell icon = (isPlain ? harvest_.plainCrops : harvest_.specialCrops).plus(crop.frame - 1);
    icon.fileNumber = isPlain ? themes.world : themes.items;
    return icon;
}

// Start and end are the same point, so the icon stays in place for `fadeTime`.
void HarvestGame::fadeIcon(const SheetCell& icon, Vec2 at, CastStyle style) {
    Cast(play, {.oType = style, .custom = icon, .from = at, .to = at, .trns = IconTiming{fadeTime}});
}

void HarvestGame::popIcon(const SheetCell& icon, Vec2 at) {
    Cast(play, {.oType = CastStyle::popGetLeft, .custom = icon, .from = at, .to = at - Vec2{0, popRise}});
}

// The icon rises over the gate's own cell, which is still ahead of the mover. For pair 2 with
// gateIcons at 60 the frame is 62, an offset of 61.
void HarvestGame::showOpenedGate(Cell cell, const TileResult& gate) {
    popIcon(harvest_.extraItems.plus(gate.frame - 1), play.inCameraLayer(play.tileEngine.cellToScreen(cell)));
    play.taud.play("score");
}

// Gives no plan to a mover that has no direction, has been hit or may not move, as while it is out
// of sight in a warp. The target is the neighbouring cell as reckoned, not yet wrapped at an edge.
std::optional<StepPlan> HarvestGame::planStep(Actor& mover, std::optional<Direction> direction, Millis time) {
    if (!direction || mover.p.isHitten || !record(mover).isMovable)
        return std::nullopt;
    return StepPlan{.way = *direction, .target = mover.cell() + mvAtlas(*direction), .time = time};
}

// An obstacle ahead is a gate that has just been opened, so it is only shown and the step goes on;
// a stop refuses the step.
void HarvestGame::meetFront(StepPlan& plan, const std::optional<TileResult>& front) {
    if (isResult(front, Kind::stop))
        plan.refused = true;
    else if (isResult(front, Kind::obstacle))
        showOpenedGate(plan.target, *front);
}

// A walk started here would replace the eating sequence, so leaveCrop has to set `eats` before
// this runs.
void HarvestGame::walkStep(Actor& mover, StepPlan& plan) {
    if (!plan.eats && !record(mover).tabStatus.pauseAnim)
        objAnimate(mover, harvest_.sequences.walk(plan.way), Animate::resume);
    takeStep(mover, plan);
}

// Applies the tile that the mover stands on. Crops are passed over here, since leaveCrop handles
// them.
void HarvestGame::leaveTile(Actor& mover, StepPlan& plan, const TileResult& tile) {
    HarvestRecord& status = record(mover);
    switch (tile.kind) {
    case Kind::stop: plan.refused = true; break;
    case Kind::ptile: leavePowerTile(mover, plan, tile); break;
    case Kind::obstacle:
        if (tile.name == "getGate" && tile.frame > 0) {
            popIcon(harvest_.extraItems.plus(tile.frame - 1), play.inCameraLayer(mover));
            play.taud.play("score");
        }
        // Mud and an opened gate let the mover walk on; an obstacle of another name holds it where
        // it is.
        plan.refused = tile.name != "getMud" && tile.name != "getGate";
        applyStatus(play, harvest_.words, mover, status, tile.name, plan.way);
        // Read after applyStatus, so that a step time changed by the new status already holds for
        // this step.
        plan.time = status.mvspd_mod;
        break;
    case Kind::pickup:
        popIcon(harvest_.extraItems.plus(tile.frame - 1), play.inCameraLayer(mover));
        play.taud.play("score");
        break;
    case Kind::powerup: gainPowerUp(play, *powerUps_, mover, status, tile.name); break;
    case Kind::crop: break;
    }
}

void HarvestGame::leavePowerTile(Actor& mover, StepPlan& plan, const TileResult& tile) {
    HarvestRecord& status = record(mover);
    if (tile.name == "force") {
        // Way, facing and target change together; a target left from the old way would send the
        // mover past the arrow.
        plan.way = tile.isRandom ? play.random.pick(tabFacing) : tile.direction.value_or(plan.way);
        mover.p.dirFacing = plan.way;
        plan.target = mover.cell() + mvAtlas(plan.way);
        play.taud.playAny("swipe");
    } else if (tile.name == "getWarp") {
        // Each step taken adds one to the Warp count, so at -1 one step must come before the next
        // warp. Without a warp to go to, the tile does nothing and the planned step stands.
        if (status.cntStatus.Warp < 0 || !(plan.warp = nextWarp(data_, tile.pair, tile.number)))
            return;
        play.taud.playAny("swipe");
        applyStatus(play, harvest_.words, mover, status, "getWarp");
    } else if (tile.name == "fast" || tile.name == "slow") {
        // A step of 300 ms takes 150 ms from a fast tile and 450 ms from a slow one.
        plan.time *= tile.name == "fast" ? fastTile : slowTile;
        play.taud.playAny("swipe");
    } else if (tile.name == "getStop") {
        // While swipes are still owed the mover is not stopped afresh, or it could not leave the
        // tile on the swipe that pays.
        if (status.cntStatus.Swipe == 0)
            applyStatus(play, harvest_.words, mover, status, "getStop");
    } else {
        // The remaining power tiles give no ordinary step: the plan is refused and the status
        // takes over.
        plan.refused = true;
        applyStatus(play, harvest_.words, mover, status, tile.name, plan.way);
    }
}

// Runs before walkStep, which looks at `eats`. The crop's factor multiplies the time already
// planned, so it adds to that of a tile: 300 ms becomes 225 ms on a fast crop.
void HarvestGame::leaveCrop(Actor& mover, StepPlan& plan, const TileResult& crop) {
    HarvestRecord& status = record(mover);
    if (harvest_.playsEatingSequence && play.isPlayer(mover) && !status.tabStatus.pauseAnim) {
        plan.eats = true;
        objAnimate(mover, harvest_.sequences.eat(plan.way), Animate::resume);
    }
    if (crop.name == "normal" || crop.name == "bonus" || crop.name == "multi")
        fadeIcon(cropIcon(crop), play.inCameraLayer(mover));
    if (crop.name == "fast")
        plan.time *= fastCrop;
    else if (crop.name == "slow")
        plan.time *= slowCrop;
    else if (crop.name == "dash" || crop.name == "stuck") {
        plan.refused = true;
        applyStatus(play, harvest_.words, mover, status, crop.name == "dash" ? "getDash" : "getStuck");
    }
    // The group is set only for a star tile with a valid group number.
    if (crop.group)
        onStarCrop(crop);
    play.taud.play("score");
}

// Once the play is over nothing moves, but a plan refused earlier still ends the slip and stops
// the mover.
void HarvestGame::takeStep(Actor& mover, StepPlan& plan) {
    HarvestRecord& status = record(mover);
    if (!play.isOver()) {
        // Halt is read this late so that a status laid on by the tile being left counts at once.
        plan.refused = plan.refused || status.tabStatus.Halt;
        if (plan.warp) {
            warpTo(mover, *plan.warp);
            // A warp goes through even for a halted mover; marking the plan refused afterwards
            // makes it count as stopped on arrival.
            plan.refused = true;
        } else if (!plan.refused) {
            if (plan.isPlain)
                onPlainStep();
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

void HarvestGame::spendTap(Actor& mover) {
    HarvestRecord& status = record(mover);
    if (status.cntStatus.Tap > 0 && play.gpState.ntap) {
        play.gpState.ntap = false;
        --status.cntStatus.Tap;
    }
}

// A swipe made while the mover cannot move is used up but pays nothing, so the debt stays.
void HarvestGame::spendSwipe(Actor& mover) {
    GpState& state = play.gpState;
    HarvestRecord& status = record(mover);
    if (status.cntStatus.Swipe <= 0 || !state.nswp)
        return;
    state.nswp = false;
    if (status.isMovable) {
        mover.p.dirFacing = state.dswp;
        --status.cntStatus.Swipe;
    }
}

/// Out of sight to the other end, where it waits for a swipe.
void HarvestGame::warpTo(Actor& mover, Cell cell) {
    mover.isVisible = false;
    mover.cancelMove();
    // The callback holds the mover by reference, so the mover must outlive the move. Until it
    // lands, planStep gives it no step if isMovable was cleared.
    mover.moveTo(cell, {.time = warpTime, .onComplete = [this, &mover] {
                            mover.isVisible = true;
                            HarvestRecord& status = record(mover);
                            status.isMovable = true;
                            status.dirMoving = mover.p.dirFacing;
                        }});
}

} // namespace qdl
