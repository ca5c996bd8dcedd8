#pragma once

#include <array>
#include <string_view>

namespace qdl {

/// The four ways to climb, numbered as their boards: Classic 1, Arcade 2, Zen 3, Relay 4.
enum class ClimbMode { Classic = 1, Arcade, Zen, Relay };

/// What a mode's clock does, and what the menu and the intro say of it.
struct ClimbRules {
    ClimbMode mode;
    std::string_view name;     ///< also the title of its intro and game-over
    double startClock;         ///< seconds
    double clockRate;          ///< seconds a second: +1 counts up, -1 runs down
    std::string_view ruleLine; ///< shown on its intro
};

inline constexpr std::array climbModes{
    ClimbRules{ClimbMode::Classic, "Classic", 0, 1, "Climb 30 tiles as fast as you can"},
    ClimbRules{ClimbMode::Arcade, "Arcade", 10, -1, "Climb as many tiles in 10 second"},
    ClimbRules{ClimbMode::Zen, "Zen", 1, -1, "Climb to next tile in a short moment"},
    ClimbRules{ClimbMode::Relay, "Relay", 5, -1, "Climb every 25 tiles gain 5 second bonus"},
};

constexpr const ClimbRules& rulesOf(ClimbMode mode) {
    return climbModes[static_cast<int>(mode) - 1];
}

/// A board's number, or a stored value out of range, as a mode: anything outside 1 to 4 is Classic.
constexpr ClimbMode climbModeOf(int number) {
    return number >= 1 && number <= static_cast<int>(climbModes.size()) ? static_cast<ClimbMode>(number)
                                                                        : ClimbMode::Classic;
}

} // namespace qdl
