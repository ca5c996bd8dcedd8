#pragma once

#include "modes/arcade/room/neon.hpp"

namespace qdl {

/// Gives a room, which is drawn in one plain pattern, a look of its own: other patterns, tints, and fewer props.
/// Returns its lamps. Throws Error for a tile whose group number is out of range.
std::vector<LampGroup> randomizeArcadeProp(TileMap& map, Random& random);

} // namespace qdl
