#pragma once

#include "core/gm/run_state.hpp"
#include "platform/base/color.hpp"
#include "platform/time/millis.hpp"

#include <optional>
#include <string_view>

namespace qdl {

/// How the tile map treats a mode's level.
struct WorldTuning {
    std::optional<int> sortResolution; ///< When set, sprites are drawn by depth, in this many bands a row.
    bool wrapsX = false;
    bool wrapsY = false;
    bool wrapsByMap = false; ///< The map's properties "wrapX" and "wrapY" also make it wrap.
};

/// What happens when the tutorial layer is closed.
struct OpeningTuning {
    bool showsPrompt = false;  ///< `textStart` slides in.
    Millis aimTime = 0ms;      ///< For this long the aim mark points the player out.
    bool startsAtOnce = false; ///< Play needs no touch to start.
};

/// What plays from the start of play on.
struct MusicTuning {
    Music kind = Music::gp;
    std::string_view stem = "gp"; ///< Of the tracks' names.
};

/// What a read-out counts: the sign on its plate. Each family declares its own signs, in the namespace `signs`, in
/// the order in which its sheet draws them from the profile's `HudCells::firstSign` on.
struct ReadoutSign {
    int order = 0; ///< 1 for the first sign.
};

/// The signs of the read-outs that a mode shows. A read-out without one has no plate.
struct ReadoutTuning {
    std::optional<ReadoutSign> time;      ///< Of `textTime`.
    std::optional<ReadoutSign> score;     ///< Of `textScore`.
    std::optional<ReadoutSign> indicator; ///< Of `textInd1`.
    bool indicatorJoinsTime = false;      ///< `textInd1` ends `textTime`, as "st" does "1", and shares its plate.
};

struct ComboTuning {
    int cdCombo = 0;        ///< Idle frames after which a combo ends by itself; 0 is never.
    int comboThreshold = 0; ///< The length from which the combo text shows.
    int bonusThreshold = 0; ///< The length above which each step earns a bonus point.
};

/// The numbers and switches by which the engine treats one mode differently from another.
struct ModeTuning {
    WorldTuning world;
    OpeningTuning opening;
    MusicTuning music;
    bool hasPauseMenu = true; ///< Without it a game cannot be paused, started again or left before its end.

    double TabPopCoinRate = 0;        ///< One reward check in this many pays a coin; 0 is never.
    std::optional<int> TabSheepLayer; ///< The layer of sheep sprites, in place of the first sprite layer.
    int TabStartSheep = 0;            ///< Sheep that the set-up places.
    Millis TabSpeedPlayer = 0ms;      ///< The step time of the player and of new sheep.
    int TabCDEat = 0;                 ///< Frames that an actor eats after a bite.
    int TabCDHit = 0;                 ///< The `cdHit` that the set-up gives its player.
    Color TabPieColor;                ///< The slice of a charge meter.
    double TabTime = 0;               ///< Seconds on the clock at the start.
    int TabGoalSection = 0;           ///< The map section of the goal.
    std::optional<ComboTuning> combo; ///< Without it no combos are counted.

    bool GT_GrazeON = false;        ///< Those whose character grazes eat the grass that they step on.
    Millis grazeTime = 250ms;       ///< From the bite until the grass is gone.
    bool GT_CenterTileStop = false; ///< A wall under the mover refuses its step too.

    bool eatsOnce = false;   ///< Eating sequences play once instead of looping.
    Millis hitTime = 1600ms; ///< The length of a hit sequence.

    // Whose touches go to `Mode::tap`, besides those of gadgets and moles.
    bool tapsSheep = false;
    bool tapsWolves = false;

    bool addExtraEmitter = false; ///< The scene also makes the emitters "E31" to "E39".
    ReadoutTuning readouts;

    /// The chances of a coin and of a token in one reward check.
    constexpr double popCoinRate() const { return TabPopCoinRate > 0 ? 1 / (TabPopCoinRate * CoinRateModifier) : 0; }
    constexpr double popTokenRate() const { return popCoinRate() / coinsPerToken; }

    static constexpr double CoinRateModifier = 1; ///< Makes coins and tokens this many times rarer in every mode.
    static constexpr int coinsPerToken = 25;
};

} // namespace qdl
