#pragma once

#include "gameplay/actors/actor.hpp"

namespace qdl {

class Play;

/// The four monkeys who work for the player.
class Monkeys {
public:
    /// Puts them on the map, whose camera is in place.
    explicit Monkeys(Play& play);

    const Actor& bell() const { return *bell_; }

    /// Rings the bell and sends the guard to another row.
    void announceWave() const;
    /// Only a show: the caller deals the damage. The splash is added to what the emitter "E20" has.
    void throwMelonAt(const Actor& target) const;
    void setOff(Actor& bombSheep) const;

    bool guardReaches(const Actor& wolf) const;
    void slash(Actor& wolf) const;

private:
    void moveGuard() const;

    Play& play_;
    Handle<Actor> melonThrower_;
    Handle<Actor> bell_;
    Handle<Actor> bombThrower_;
    Handle<Actor> guard_;
};

} // namespace qdl
