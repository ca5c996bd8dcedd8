#pragma once

#include "modes/lanes/racer.hpp"
#include "modes/lanes/rival_pace.hpp"

namespace qdl {

/// A racer that runs by itself, and knows whether it is ahead of the player.
class Rival {
public:
    /// The player must be on the map. `level` is from 1, the slowest.
    Rival(Play& play, Cell start, int level);

    bool isAhead() const { return !beenpassed_; }

    /// One frame of the race against `player`.
    void race(const Racer& player);
    /// One frame after the player has finished: it takes no new step.
    void retire();
    void carryRider() const { racer_.carryRider(play_); }

private:
    void countPass(const Racer& player);
    void jostle(const Racer& player);
    void steer();
    void dodge();
    bool finishes();

    Play& play_;
    Racer racer_;
    RivalPace pace_;
    bool beenpassed_;      ///< The player is ahead.
    bool chkpass_ = false; ///< The two were side by side, so one may be passing the other.
};

} // namespace qdl
