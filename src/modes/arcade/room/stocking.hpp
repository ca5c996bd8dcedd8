#pragma once

#include "gameplay/map/cells.hpp"

namespace qdl {

/// Which of the cells marked for a capsule, balloon or board get one.
struct Stocking {
    double keepRate = 0.33; ///< The share of the "random" and "plus_random" cells.
    bool hasPlusAlways = false;
    bool hasPlusRandom = false;
    bool thinsAlways = false; ///< The keep rate holds for the "always" cells too.
};

/// Chooses among the cells whose gadget tile has `property`, and clears the tiles of the others.
std::vector<Cell> chooseCells(TileMap& map, Random& random, std::string_view property, const Stocking& stocking);

} // namespace qdl
