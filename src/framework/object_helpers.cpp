/*
 * Shows or hides several objects at once, and tests whether a cell lies outside a range.
 */
#include "framework/object_helpers.hpp"

namespace qdl {

void toggleVisible(bool isVisible, std::initializer_list<Handle<Node>> objects) {
    for (const auto& object : objects) {
        if (!object)
            return;
        object->isVisible = isVisible;
    }
}

bool checkIsOutRange(Cell cell, const CellRange& range) {
    if (cell.y < range.minY || cell.y > range.maxY)
        return true;
    const bool isLeft = cell.x < range.minX;
    const bool isRight = cell.x > range.maxX;
    // For an inner range, only the columns between maxX and minX are outside.
    return range.inner ? isLeft && isRight : isLeft || isRight;
}

} // namespace qdl
