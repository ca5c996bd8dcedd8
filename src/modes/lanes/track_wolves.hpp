#pragma once

#include "platform/tilemap/grid.hpp"

namespace qdl {

class Play;

/// Puts a wolf of a random kind on `cell`, facing the oncoming player.
void spawnTrackWolf(Play& play, Cell cell);

/// One frame of the wolves on a track: they walk left through everything, and eat the player if they meet it.
/// Those left far behind go.
void prowl(Play& play);

} // namespace qdl
