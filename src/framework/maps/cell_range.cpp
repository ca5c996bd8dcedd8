/*
 * Tests a cell against a range that may run over the map's seam.
 */
#include "framework/maps/cell_range.hpp"

namespace qdl {

bool checkIsOutRange(Cell cell, const CellRange& range) {
    if (cell.y < range.minY || cell.y > range.maxY)
        return true;
    const bool isLeft = cell.x < range.minX;
    const bool isRight = cell.x > range.maxX;
    // With minX 28 and maxX 3, column 10 is outside, being left of 28 and right of 3; columns 30
    // and 2 are inside.
    return range.inner ? isLeft && isRight : isLeft || isRight;
}

} // namespace qdl
