#pragma once

#include "gameplay/actors/actor.hpp"
#include "platform/display/handle.hpp"
#include "platform/tilemap/camera.hpp"

namespace qdl {

class Play;

/// Below this step time a racer is fast: it dashes, and rams whoever is in its way.
inline constexpr Millis BreakPoint = 120ms;

/// A sheep in a race, the player's or a rival's, with its rider and its laps.
class Racer {
public:
    static constexpr int GoalLoops = 3; ///< The laps of a race.

    /// Seats a rider of the frame set `riderSet` on `sheep`.
    Racer(Play& play, Actor& sheep, int riderSet);

    Actor& sheep() const { return *sheep_; }
    Actor& rider() const { return *attachment_; }
    /// The lap that it is on, from 1.
    int loop() const { return loop_; }
    /// Whether it has run its last lap.
    bool reachGoal() const { return reachGoal_; }

    /// Returns whether it has just completed a lap.
    bool countLap(const Play& play);
    /// Knocks `other` aside if this one is fast and on its cell, at some cost in speed.
    void ram(Play& play, const Racer& other) const;
    /// Brings a sheep that was knocked beyond `rows` back to them, as its next step. Returns whether it was out.
    bool returnTo(CellSpan rows) const;
    void skidOut(Play& play, double extraLength = 0) const;
    /// Keeps the rider in the saddle, except while the two skid out.
    void carryRider(const Play& play) const;

private:
    Handle<Actor> sheep_;
    Handle<Actor> attachment_; ///< The rider.
    int loop_ = 1;
    bool reachGoal_ = false;
};

} // namespace qdl
