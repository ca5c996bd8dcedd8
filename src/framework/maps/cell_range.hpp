#pragma once

#include "platform/tilemap/grid.hpp"

namespace qdl {

/// The cells within which something is kept, edges included, on a map that may wrap round.
struct CellRange {
    int minX = 1;
    int maxX = 1;
    int minY = 1;
    int maxY = 1;
    bool inner = false; ///< it runs over the map's seam: `minX` is right of `maxX`, and what lies between is outside
};

bool checkIsOutRange(Cell cell, const CellRange& range);

} // namespace qdl
