#pragma once

#include "gameplay/actors/actor_table.hpp"
#include "gameplay/state.hpp"
#include "modes/punching/guns.hpp"
#include "modes/punching/spawner.hpp"

namespace qdl {
class Play;
}

namespace qdl::punch {

enum class Phase { resting, rising, standing, sinking, sunk, knockedOut };

/// The targets, from their rise until they are put back to rest. The same few actors serve as moles, bombs and
/// rabbits in turn.
class Moles {
public:
    Moles(Play& play, Spawner& spawner) : play_(play), spawner_(spawner) {}

    /// Makes the actors, at rest in `rest`.
    void setUp();
    /// One frame: those whose time is up sink, and those who are gone retire.
    void update();

    bool isAnyInPlay() const { return !mole_.empty(); }
    /// Those at rest; the last to retire rises next.
    const Actors& rest() const { return rest_; }
    Phase phaseOf(Actor& target) { return records_[target].stayground; }
    /// Tells one appearance of an actor from its next, which may follow within a frame.
    int appearanceOf(Actor& target) { return records_[target].appearance; }

    /// Raises the actor that retired last. One must be at rest.
    void moleSpawn(const Spawn& spawn, const Pace& pace, int tier);
    /// A punch towards `side` lands.
    void moleHit(Actor& target, Direction side);
    /// What a map's "mole_punch" tag does: the first at rest moves to `cell`.
    void callToCell(Cell cell);

private:
    struct Record {
        Phase stayground = Phase::resting; ///< Where it is in its appearance.
        int appearance = 0;                ///< 0 at rest.
        Room room;
        int cntStay = 0;         ///< Frames that it has stood.
        int cdStay = 0;          ///< Frames that it will stand.
        bool isShifting = false; ///< On its way to another hole, where a punch does it no harm.
    };

    void rise(Actor& target, Easing easing);
    void stand(Actor& target);
    void sink(Actor& target);
    void knockOut(Actor& target, Direction side);
    void stagger(Actor& target, Direction side);
    void moleShift(Actor& target);
    void moleRetire(const Handle<Actor>& target);

    Play& play_;
    Spawner& spawner_;
    Actors mole_; ///< Those in play.
    Actors rest_; ///< Those that are not.
    ActorTable<Record> records_;
    int appearances_ = 0;
};

} // namespace qdl::punch
