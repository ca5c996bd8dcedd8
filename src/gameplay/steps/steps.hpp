#pragma once

#include "gameplay/direction.hpp"
#include "gameplay/steps/tile_checks.hpp"
#include "platform/time/millis.hpp"

#include <optional>

namespace qdl {

struct StepOptions {
    LayerList chklyr;       ///< The layers whose tiles decide the step; without any, every step is taken.
    bool chkCenter = false; ///< Also tests, and so grazes, the actor's own cell.
    bool shft = false;      ///< Leaves the walking animation alone.
    Cell shift;             ///< Added to the target for the move, but not for the tile test.
};

/// Turns `actor` and starts a step in place of any move under way. A refused step sets `isStopped`.
/// Nothing happens without a direction or to one who is hit, and nobody moves once the game is over.
void objMove(Play& play, Actor& actor, std::optional<Direction> direction, Millis time,
             const StepOptions& options = {});

/// The plain step of followers and enemies: only a wall refuses it, and a move under way goes on instead.
void AIMove(Play& play, Actor& actor, Direction direction, Millis time);

/// Whether the last swipe may move `actor`: it is neither hit nor stopped, or is stopped and swiped another way.
bool followsSwipe(const Play& play, const Actor& actor);

/// Holds `actor` on the first frame of its walk.
void standStill(const Play& play, Actor& actor);

} // namespace qdl
