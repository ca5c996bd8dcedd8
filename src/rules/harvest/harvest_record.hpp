#pragma once

#include "gameplay/direction.hpp"
#include "platform/time/millis.hpp"

#include <array>
#include <optional>
#include <string>

namespace qdl {

inline constexpr int pairCount = 6; ///< Of warps, gates and star-dot groups, numbered from 1.

/// A movement status: what a tile, a summon or an intruder's lunge has made of a mover.
enum class MovementStatus {
    none,
    onDash,
    onStuck,
    onCharge,
    onShield,
    onSlime,
    onSlip,
    onStop,
    onWebbed,
    onWarp,
    onChase,
    onStrike
};
enum class Equipment { none, eqpRoller, eqpPunch };
enum class SummonKind { none, smnVine, smnRusher };

/// A cool-down that counts behaviour calls: it is due at `cd`, when `cnt` is drawn afresh from 1 to `cntRng`.
struct ActionTimer {
    int cnt = 0;
    int cntRng = 0;
    int cd = 0;
};

struct StatusTable {
    MovementStatus Movement = MovementStatus::none;
    Equipment Equip = Equipment::none;
    SummonKind Summon = SummonKind::none;
    bool Halt = false;                ///< It takes no step.
    std::optional<Direction> dirSlip; ///< It is made to face this way.
    bool pauseAnim = false;           ///< Steps leave its animation alone.
};

/// Frames left, uses left and the player's debts in taps and swipes. The two countdowns are -1 while idle: they
/// start at 0, which the first status check settles to -1.
struct StatusCounts {
    int Movement = 0;  ///< Frames left of the movement status.
    int EquipTime = 0; ///< Frames left of the equipment.
    int EquipNum = 1;
    int SummonNum = 1;
    int Tap = 0;
    int Swipe = 0;
    int Warp = 0; ///< Steps since the last warp; a warp needs at least 0.
    int Step = 0; ///< Steps before a stop tile halts again.
};

/// How an intruder moves: its behaviour by name, with its timers and its sight.
struct IntruderTraits {
    std::string moveTrait; ///< Empty: it stands.
    std::string pickupTrait = "none";
    std::string abilityTrait = "none";
    int sightF = 3; ///< Cells ahead.
    int sightW = 1; ///< Cells to either side.
    bool isCharge = false;
};

/// What a harvest game knows of each of its movers beside the engine's record.
struct HarvestRecord {
    Millis mvspd_mod = 0ms; ///< The step time after the statuses and the equipment.
    double mvspd_multPT = 1;
    double mvspd_multEqp = 1;
    StatusTable tabStatus;
    StatusCounts cntStatus;
    std::array<int, pairCount> keys{}; ///< Keys held, by gate pair.

    std::optional<Direction> dirMoving; ///< Of the step under way, or the last one.
    std::optional<std::string> dirPipe; ///< The pipe rule that it moves under.
    bool isChkCurTileON = false;        ///< Its last step was taken, so the tile that it stands on counts.
    bool isEther = false;               ///< Contact does nothing to it.
    bool isMovable = true;
    bool isVictorious = false;

    IntruderTraits traits;
    ActionTimer mvTimer;
    ActionTimer actTimer;
    bool isActTimerON = false;
};

} // namespace qdl
