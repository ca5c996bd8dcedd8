/*
 * Keeps a mover's timed effects, equipment and summons by writing to its HarvestRecord.
 * applyStatus and gainPowerUp set a status with its counts and step-time factor; checkStatus,
 * meant to run once a frame, counts down, ends what has run out and lets go of a mover whose swipe
 * or taps are done. The Movement and EquipTime counts share a convention: above zero runs, zero
 * ends at the next check, -1 means nothing to count. Movement and equipment have separate factors,
 * which recomputeStepTime multiplies, so one can end while the other goes on.
 */
#include "rules/harvest/statuses.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// A timed effect: its frames and the factor of the step time.
struct Effect {
    int LastTime = 0;
    // Multiplies the step time, so a value below 1 makes steps quicker and one above 1 makes them
    // slower.
    double SpdModf = 1;
};

namespace status_values {
// With a step time of 200 ms and no equipment, a dash starts at 30 ms and gains 2 ms in each of
// 120 checks, reaching 270 ms before endMovement puts back 200.
constexpr Effect Dash{120, 0.15};
constexpr Millis Dash_Decay = 2ms; ///< Added to the step time in each frame of a dash.
constexpr Effect Stuck{90, 50};
constexpr Effect Charge{1200, 100};
constexpr Effect Shield{1200, 100};
constexpr Effect Slime{180, 1.5};
constexpr Effect Slip{90, 0.8};
constexpr Effect Webbed{300, 100};
constexpr int StopTime = Charge.LastTime; ///< Frames that a stop tile holds the mover, as long as a charge.
constexpr int StopGrace = 2;              ///< Steps after a stop within which a stop tile does nothing.
constexpr int TapCount = 10;
} // namespace status_values

constexpr double dashAnimation = 1.5;
constexpr double stuckAnimation = 0.25;
constexpr double slimeAnimation = 0.5;

// A mover has one movement slot, so a new effect replaces the status, count and factor of a
// running one. The recompute comes last because it reads the new factor.
void start(Actor& mover, HarvestRecord& record, MovementStatus movement, const Effect& effect) {
    record.tabStatus.Movement = movement;
    record.cntStatus.Movement = effect.LastTime;
    record.mvspd_multPT = effect.SpdModf;
    recomputeStepTime(mover, record);
}

/// It takes no step and holds its pose until it is released.
void halt(Actor& mover, HarvestRecord& record) {
    record.tabStatus.Halt = true;
    record.tabStatus.pauseAnim = true;
    mover.pause();
}

/// It waits for one swipe, facing the way that it came.
void holdForSwipe(Actor& mover, HarvestRecord& record) {
    halt(mover, record);
    mover.p.dirFacing = record.dirMoving;
    // Must be above zero, since release takes zero or less as the swipe made and would let go at
    // the next check.
    record.cntStatus.Swipe = 1;
}

// Reached from applyStatus, and from release when a charging mover is swiped.
void dash(Actor& mover, HarvestRecord& record) {
    start(mover, record, MovementStatus::onDash, status_values::Dash);
    mover.timeScale = dashAnimation;
}

void slime(Actor& mover, HarvestRecord& record) {
    start(mover, record, MovementStatus::onSlime, status_values::Slime);
    mover.timeScale = slimeAnimation;
    mover.pause();
}

void stuck(Actor& mover, HarvestRecord& record) {
    start(mover, record, MovementStatus::onStuck, status_values::Stuck);
    mover.timeScale = stuckAnimation;
    mover.pause();
}

/// Returns whether it has started: a stop tile within the grace steps of the last one does nothing.
bool stop(Actor& mover, HarvestRecord& record) {
    if (record.cntStatus.Step > 0)
        return false;
    // Set here and not through start, so the movement factor stays as it was and the halt alone
    // does the holding.
    record.tabStatus.Movement = MovementStatus::onStop;
    record.cntStatus.Movement = status_values::StopTime;
    record.cntStatus.Step = status_values::StopGrace;
    holdForSwipe(mover, record);
    return true;
}

/// The warp has no count of its own: only the swipe after it ends it, so no countdown can cut its hidden move short.
bool warp(Actor& mover, HarvestRecord& record) {
    if (record.tabStatus.Movement == MovementStatus::onWarp)
        return false;
    record.tabStatus.Movement = MovementStatus::onWarp;
    record.cntStatus.Movement = -1;
    record.isMovable = false;
    record.cntStatus.Warp = -2;
    record.cntStatus.Swipe = 1;
    halt(mover, record);
    record.isEther = true;
    return true;
}

// Leaves EquipTime at -1 and EquipNum at 1, because a zero in either would make checkStatus end
// the equipment again in every frame, and each recompute would wipe out the decay of a dash.
void endEquipment(const Actor& mover, HarvestRecord& record) {
    record.cntStatus.EquipTime = -1;
    record.cntStatus.EquipNum = 1;
    record.mvspd_multEqp = 1;
    record.tabStatus.Equip = Equipment::none;
    recomputeStepTime(mover, record);
}

void endMovement(Actor& mover, HarvestRecord& record) {
    // A shield that runs out untouched takes its pass-through with it.
    if (record.tabStatus.Movement == MovementStatus::onShield)
        record.isEther = false;
    mover.timeScale = 1;
    // With -1 the next check neither counts nor ends anything.
    record.cntStatus.Movement = -1;
    record.tabStatus.Movement = MovementStatus::none;
    record.tabStatus.dirSlip.reset();
    record.tabStatus.pauseAnim = false;
    // Has to be 1 before the recompute, which also drops the time that a dash has added.
    record.mvspd_multPT = 1;
    recomputeStepTime(mover, record);
    mover.cancelMove();
}

// Lets go of a held mover once its swipe or taps are done. Apart from a charge, it sets the count
// to 0 and leaves the rest of the clean-up to endMovement in the next check.
void release(Actor& mover, HarvestRecord& record) {
    StatusTable& status = record.tabStatus;
    StatusCounts& counts = record.cntStatus;
    const bool swiped = counts.Swipe <= 0;
    switch (status.Movement) {
    case MovementStatus::onCharge:
        if (!swiped)
            return;
        status.Halt = false;
        status.pauseAnim = false;
        mover.cancelMove();
        // The dash brings its own count of 120, so this case must not zero the count as the others
        // do, or the dash would end in the next check.
        dash(mover, record);
        return;
    case MovementStatus::onShield:
    case MovementStatus::onStop:
    case MovementStatus::onWarp:
        if (!swiped)
            return;
        status.Halt = false;
        // After a warp the animation stays paused until endMovement runs.
        if (status.Movement != MovementStatus::onWarp)
            status.pauseAnim = false;
        counts.Movement = 0;
        mover.cancelMove();
        if (status.Movement != MovementStatus::onStop)
            record.isEther = false;
        return;
    default:
        // Frees a webbed mover whose taps are done. It also lifts the halt of a charge, shield or
        // stop that has just run out: endMovement has already set the status to none, so the case
        // lands here.
        if (status.Halt && counts.Tap <= 0) {
            status.Halt = false;
            counts.Movement = 0;
        }
    }
}

} // namespace

PowerUps::PowerUps(std::vector<int>& saved)
    : entries{{{"Roller", {300, 600}, {1}},
               {"Punch", {-1}, {2}},
               {"Vine", {-1}, {3}},
               {"Rusher", {-1}, {1}},
               {"Cloak", {3}, {1}},
               {"Collector", {3}, {1}},
               {"Landmine", {3}, {1}},
               {"Hypnostic", {3}, {1}},
               {"Jumper", {3}, {1}},
               {"Vulture", {3}, {1}},
               {"BombSheep", {3}, {1}},
               {"Tower", {3}, {1}},
               {"OniMask", {3}, {1}},
               {"Magnet", {3}, {1}},
               {"Thunder", {3}, {1}},
               {"Tornado", {3}, {1}}}} {
    if (saved.size() < entries.size())
        saved.resize(entries.size(), 1);
    // Written into the caller's list, unlike the clamped levels below.
    saved[0] = rollerLevel;
    saved[1] = punchLevel;
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        PowerUp& entry = entries[slot];
        const auto levels = static_cast<int>(std::max(entry.LastTime.size(), entry.Num.size()));
        // The inner max keeps the upper bound from falling below 1, which std::clamp requires. A
        // saved 5 for Cloak, whose lists hold one value, gives level 1.
        entry.Level = std::clamp(saved[slot], 1, std::max(levels, 1));
    }
}

const PowerUp* PowerUps::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &PowerUp::name);
    return found == entries.end() ? nullptr : &*found;
}

void initStatus(HarvestRecord& record, const Actor& mover) {
    record.isActTimerON = false;
    record.actTimer = {};
    record.mvTimer = {};
    record.mvspd_mod = mover.p.mvspd;
    record.mvspd_multPT = 1;
    record.mvspd_multEqp = 1;
    record.tabStatus = {};
    record.cntStatus = {};
    record.keys = {};
}

// Starts again from the actor's own mvspd, so any decay added frame by frame is lost. Slime with a
// roller at 200 ms gives 200 * 1.5 * 0.65 = 195 ms.
void recomputeStepTime(const Actor& mover, HarvestRecord& record) {
    record.mvspd_mod = mover.p.mvspd * record.mvspd_multPT * record.mvspd_multEqp;
}

// The shield and web names come from `words`; the rest are fixed. "equipRoller" is accepted with
// no effect and no sound.
bool applyStatus(Play& play, const HarvestWords& words, Actor& mover, HarvestRecord& record, std::string_view name,
                 std::optional<Direction> direction) {
    bool sounds = true;
    if (name == "getDash")
        dash(mover, record);
    else if (name == "getStuck")
        stuck(mover, record);
    else if (name == "getSlime" || name == "getBlock" || name == "getGate" || name == "getMud" || name == "getRock")
        slime(mover, record);
    else if (name == "getSlip") {
        start(mover, record, MovementStatus::onSlip, status_values::Slip);
        record.tabStatus.dirSlip = direction ? direction : mover.p.dirFacing;
        record.tabStatus.pauseAnim = true;
        mover.pause();
    } else if (name == "getCharge") {
        start(mover, record, MovementStatus::onCharge, status_values::Charge);
        holdForSwipe(mover, record);
    } else if (name == words.shield || name == "getPoison") {
        start(mover, record, MovementStatus::onShield, status_values::Shield);
        holdForSwipe(mover, record);
        // Poison shares the shield's hold, count and release, but shows the hit pose and does not
        // turn on the pass-through.
        if (name == "getPoison") {
            objAnimate(mover, play.sequences.hit(mover.shownFacing()), Animate::setframe);
            mover.p.isHitten = true;
        } else
            record.isEther = true;
    } else if (name == "getStop")
        sounds = stop(mover, record);
    else if (name == words.web) {
        start(mover, record, MovementStatus::onWebbed, status_values::Webbed);
        halt(mover, record);
        record.cntStatus.Tap = status_values::TapCount;
    } else if (name == "getWarp") {
        warp(mover, record);
        sounds = false;
    } else
        return name == "equipRoller";
    if (sounds)
        play.taud.playAny("swipe");
    return true;
}

// A listed power-up without a branch here still returns true, silently and with the record
// unchanged.
bool gainPowerUp(Play& play, const PowerUps& powerUps, Actor& mover, HarvestRecord& record, std::string_view name) {
    const PowerUp* powerUp = powerUps.find(name);
    if (!powerUp)
        return false;
    if (name == "Roller") {
        record.tabStatus.Equip = Equipment::eqpRoller;
        // The set-up fixes the roller at level 2, so this is the second entry, 600 frames.
        record.cntStatus.EquipTime = powerUp->lastTime();
        record.mvspd_multEqp = PowerUps::rollerFactor;
        recomputeStepTime(mover, record);
    } else if (name == "Punch") {
        record.tabStatus.Equip = Equipment::eqpPunch;
        record.cntStatus.EquipNum = powerUp->num();
    } else if (name == "Vine" || name == "Rusher") {
        record.tabStatus.Summon = name == "Vine" ? SummonKind::smnVine : SummonKind::smnRusher;
        record.cntStatus.SummonNum = powerUp->num();
    } else
        return true;
    play.taud.playAny("swipe");
    return true;
}

// Each count is tested before it is lowered, so an effect of 90 frames is counted down in 90
// checks and ended in the next.
void checkStatus(Actor& mover, HarvestRecord& record) {
    StatusCounts& counts = record.cntStatus;
    if (counts.EquipTime > 0) {
        --counts.EquipTime;
        if (record.tabStatus.Equip == Equipment::eqpRoller)
            record.mvspd_mod += PowerUps::rollerDecay;
    } else if (counts.EquipTime == 0 || counts.EquipNum <= 0) // Two contacts in one frame spend two punches.
        endEquipment(mover, record);

    if (counts.Movement > 0) {
        --counts.Movement;
        if (record.tabStatus.Movement == MovementStatus::onDash)
            record.mvspd_mod += status_values::Dash_Decay;
    } else if (counts.Movement == 0)
        endMovement(mover, record);

    // Comes after the countdown, so a count that it zeroes is handled in the next check.
    release(mover, record);
}

} // namespace qdl
