#pragma once

#include "drive/driver.hpp"

#include <optional>
#include <vector>

namespace qdl {

/// Flies the flying game by what the driver shows: the monkey, the columns in sight and the score. Like a player who
/// knows the feel of a tap, it foresees the monkey's path frame by frame, and looks among the ways of tapping for one
/// that passes every column it sees; the world must be one whose ground lies 64 points high, as the first's does.
class FlightBot {
public:
    /// Of the difficulty chosen in the menu, 1 to 4; the play scene must be shown, before the first tap.
    FlightBot(drive::Driver& driver, int difficulty);

    /// Flies until the score reaches `goal`, or for `most` frames, and returns the score.
    int fly(int goal, long most = 60 * 60 * 15);
    /// Takes its hands off until the run ends.
    void crash();
    /// The score shown at the top, which goes with the crash.
    std::optional<int> score() const;

private:
    /// One frame's tap or none, from now on.
    using Plan = std::vector<bool>;

    Plan planFrom(double y, double speed);

    drive::Driver& driver_;
    double gravity_; ///< points a frame, each frame
    Plan plan_;
    bool isCornered_ = false; ///< no way was found a frame ago
};

} // namespace qdl
