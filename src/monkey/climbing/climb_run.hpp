#pragma once

#include "monkey/climbing/climb_modes.hpp"

#include <optional>
#include <string>

namespace qdl {

/// What the climbing game's menu, play scene and game-over scene hand each other. The board of the run is
/// `Globals::lldbid`, the mode's number.
struct ClimbRun {
    ClimbMode activeMode = ClimbMode::Classic;
    /// Tiles climbed, or in Classic the time in seconds to hundredths; none when a Classic run failed.
    std::optional<double> finalScore;
    int chr = 1;   ///< climber, 1 to 4
    int tileO = 1; ///< skin of the climbable tiles, 1 to 4
    int tileX = 1; ///< skin of the plain ones, 1 to 4
    std::string username;
};

} // namespace qdl
