#pragma once

#include "gameplay/direction.hpp"

#include <functional>

namespace qdl {

class Actor;
class Play;

// What the modes share whose player is the sheep with the boxing gloves.

/// What a punch comes to.
enum class Blow {
    hit,   ///< It scores.
    fault, ///< It counts a fail.
    blast, ///< It puts the player out of the game.
};

/// Deals the damage of a punch that knocks towards `side`. Returns false when the target is no longer there.
using Knock = std::function<bool(Direction side)>;

/// Turns the player towards `target`.
void faceTarget(Play& play, const Actor& target);

/// The player dashes to one side of `target` and knocks it to the other. Ignored while the last dash runs.
void throwPunch(Play& play, Actor& target, Blow blow, Knock knock);

/// Shows the player with its guard up.
void standReady(Play& play);

} // namespace qdl
