#pragma once

#include "drive/driver.hpp"

#include <optional>

namespace qdl {

/// Flies the flying game by what the driver shows: the monkey, the columns and the score. It foresees the fall a
/// few dozen frames ahead, as a player's eye does, and taps before the monkey would sink into a column or the ground.
class FlightBot {
public:
    /// Of the difficulty chosen in the menu, 1 to 4; the play scene must be shown, before the first tap.
    FlightBot(drive::Driver& driver, int difficulty);

    /// Flies until the score reaches `goal`, and returns the score.
    int fly(int goal);
    /// Takes its hands off until the run ends.
    void crash();
    /// The score shown at the top, which goes with the crash.
    std::optional<int> score() const;

private:
    struct Sight {
        double y; ///< the monkey's middle
        double x;
        double below; ///< the ground, or the lower column's top where the monkey will be over it
    };

    bool mustTap(double y, double speed) const;

    drive::Driver& driver_;
    double gravity_; ///< points a frame, each frame
    double groundY_ = 0;
    std::optional<double> lastY_;
};

} // namespace qdl
