#pragma once

#include "platform/tilemap/grid.hpp"

namespace qdl {

class Actor;
class Play;

/// Actors meet by cells, not by shapes.
enum class Collision {
    forward,  ///< The target is on the cell `Probe::ahead` of self.
    range,    ///< Never a meeting.
    colipass, ///< Self dashes through the target and knocks it aside.
    coliflwr, ///< The head runs into the cell that a follower is leaving.
    coliall,  ///< Two on one cell knock each other apart.
    colieat,  ///< Self bites the target.
};

enum class Reaction { stop, hitTarget, hitBoth, hitSelf };

/// Where a `forward` test looks, and what follows when it finds the target.
struct Probe {
    Cell ahead; ///< From self's cell, such as `mvAtlas(facing)`.
    Reaction reaction = Reaction::stop;
    Cell range{1, 1}; ///< Of a knock-back.
    int dmg = 0;
};

/// Tests for one kind of meeting and lets its consequences happen. Returns whether the two met.
bool checkCollision(Play& play, Actor& self, Actor& target, Collision kind, const Probe& probe = {});

/// What happens if `wolf` is on the cell of `sheep`: a bomb sheep goes off, and any other is bitten unless it is
/// getting away or the wolf is hit.
void objMeet(Play& play, Actor& wolf, Actor& sheep);

} // namespace qdl
