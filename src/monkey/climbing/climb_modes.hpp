#pragma once

#include "core/save_data.hpp"

#include <array>
#include <string_view>
#include <variant>

namespace qdl {

/// The four ways to climb, numbered as their boards: Classic 1, Arcade 2, Zen 3, Relay 4.
enum class ClimbMode { Classic = 1, Arcade, Zen, Relay };

/// Every so many climbs the clock gains some seconds, and a banner says so.
struct ClockBonus {
    int every = 0; ///< climbs; 0 never
    double seconds = 0;
};

/// Each climb sets the clock anew, a little shorter each time.
struct ClockReset {
    double seconds = 0; ///< after the first climb; 0 never
    double shrink = 0;  ///< seconds fewer for each climb
};

/// What a mode's clock does, what ends its run, and what the menu and the intro say of it.
struct ClimbRules {
    ClimbMode mode;
    std::string_view name;     ///< also the title of its intro and game-over
    std::string_view ruleLine; ///< shown on its intro
    double startClock;         ///< seconds
    double clockRate;          ///< seconds a second: +1 counts up, -1 runs down to the end of the run
    bool isRace = false;       ///< the run ends at the finish row; its score is the time, and a slip scores nothing
    ClockBonus bonus;
    ClockReset reset;
    bool saysTimeUp = false; ///< a banner shows when the clock runs out
    /// Where the save keeps the mode's best: a race's time in seconds, or else the most tiles climbed.
    std::variant<double SaveData::*, int SaveData::*> best;
};

inline constexpr std::array climbModes{
    ClimbRules{.mode = ClimbMode::Classic,
               .name = "Classic",
               .ruleLine = "Climb 30 tiles as fast as you can",
               .startClock = 0,
               .clockRate = 1,
               .isRace = true,
               .best = &SaveData::hscr_cls},
    ClimbRules{.mode = ClimbMode::Arcade,
               .name = "Arcade",
               .ruleLine = "Climb as many tiles in 10 second",
               .startClock = 10,
               .clockRate = -1,
               .saysTimeUp = true,
               .best = &SaveData::hscr_acd},
    ClimbRules{.mode = ClimbMode::Zen,
               .name = "Zen",
               .ruleLine = "Climb to next tile in a short moment",
               .startClock = 1,
               .clockRate = -1,
               .reset = {0.5, 0.004},
               .best = &SaveData::hscr_zen},
    ClimbRules{.mode = ClimbMode::Relay,
               .name = "Relay",
               .ruleLine = "Climb every 25 tiles gain 5 second bonus",
               .startClock = 5,
               .clockRate = -1,
               .bonus = {25, 5},
               .best = &SaveData::hscr_rly},
};

constexpr const ClimbRules& rulesOf(ClimbMode mode) {
    return climbModes[static_cast<int>(mode) - 1];
}

inline double bestOf(const SaveData& box, const ClimbRules& rules) {
    return std::visit([&box](auto field) { return static_cast<double>(box.*field); }, rules.best);
}

/// Keeps `result` as the mode's best if it beats it, and says whether it did: a race is won by the shorter time.
inline bool keepIfBest(SaveData& box, const ClimbRules& rules, double result) {
    const double best = bestOf(box, rules);
    if (rules.isRace ? result >= best : result <= best)
        return false;
    std::visit([&](auto field) { box.*field = static_cast<std::remove_reference_t<decltype(box.*field)>>(result); },
               rules.best);
    return true;
}

} // namespace qdl
