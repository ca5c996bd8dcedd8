#pragma once

#include "gameplay/actors/actor.hpp"
#include "modes/arcade/payout.hpp"
#include "modes/arcade/terms.hpp"

namespace qdl {

/// The rabbit that floats about with a crate, and collects what the balloons hold.
class Carrier : public Owner {
public:
    /// Throws Error when the room has no place for it to start.
    Carrier(Play& play, double windStrength);

    /// One frame of its way, to and fro in the middle of the room.
    void drift();
    /// Stops it for good, on its cell.
    void halt();
    /// Keeps the crate under the rabbit, and as full as the load is large.
    void carryCrate();

    /// A prize flies from a screen point to where the crate will be `lead` frames from now, and joins the load.
    void collect(const PrizeRow& row, Vec2 source, int lead);
    Prize unload();

private:
    void turnBack();

    Play& play_;
    Handle<Actor> rabbit_;
    Handle<Actor> crate_;
    Vec2 floatSpd_; ///< Level points a frame.
    Purse load_;
};

} // namespace qdl
