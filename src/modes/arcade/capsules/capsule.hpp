#pragma once

#include "gameplay/actors/actor.hpp"

namespace qdl {

/// A capsule and the prize that travels unseen inside it.
struct Capsule {
    enum class Exit { inMachine, opening, opened };
    enum class Burst { whole, burst, landed };

    Handle<Actor> shell;
    Handle<Actor> prize;
    int rwdPtn = 1; ///< Its prize row.

    Exit exitPhase = Exit::inMachine;
    Burst burstedPhase = Burst::whole;
    int cntOpen = 75;       ///< Frames until it opens, once it is out.
    bool isMobile = false;  ///< A knob has found it in its line.
    bool isMoving = false;  ///< A bomb is throwing it to another place in the machine.
    bool isWaiting = false; ///< It is open, and its prize is not yet released.

    Cell cell() const { return shell->cell(); }
    bool isInMachine() const { return exitPhase == Exit::inMachine; }
    /// Whether it keeps the machine from counting as empty.
    bool isInPlay() const { return exitPhase != Exit::opened && isMobile && !isMoving; }

    /// Ignored while it is on its way elsewhere.
    void moveTo(Cell target, const Move& move) const {
        prize->moveTo(target, {move.time, move.easing});
        shell->moveTo(target, move);
    }

    void divertTo(Cell target, const Move& move) {
        isMoving = false;
        prize->cancelMove();
        shell->cancelMove();
        moveTo(target, move);
    }
};

} // namespace qdl
