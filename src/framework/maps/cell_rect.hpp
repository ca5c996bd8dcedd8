#pragma once

#include "platform/tilemap/grid.hpp"

#include <vector>

namespace qdl {

class Random;
class TileMap;

/// A rectangle of cells, both corners included.
struct CellRect {
    Cell first;
    Cell last;

    CellRect inset(Cell by) const { return {first + by, last - by}; }
    /// Column by column.
    std::vector<Cell> cells() const;
    Cell pick(Random& random) const;
};

CellRect wholeMap(const TileMap& map);

} // namespace qdl
