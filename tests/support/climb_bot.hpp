#pragma once

#include "drive/driver.hpp"

#include <optional>
#include <string_view>

namespace qdl {

/// Plays the climbing game as a player who sees the wall: touches the climbable tile of the row to climb.
class ClimbBot {
public:
    static constexpr double rowToClimb = 320; ///< where the row to climb stands once the wall has caught up

    explicit ClimbBot(drive::Driver& driver) : driver_(driver) {}

    /// From the menu into play in `mode`.
    void start(std::string_view mode);
    /// From a change to the play scene through its intro, into play.
    void passIntro();
    /// The column (1 to 4) of the climbable tile nearest the row to climb.
    int climbableColumn() const;
    /// Climbs until the run ends, or up to touching a wrong tile at climb `mistake` (from 1); says how many.
    int climb(std::optional<int> mistake = {}, int most = 500);
    /// The touch point of a column on the row to climb.
    static Vec2 touchPoint(int column) { return {(column - 0.5) * 80, rowToClimb}; }

private:
    drive::Driver& driver_;
};

} // namespace qdl
