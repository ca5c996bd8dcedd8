#pragma once

#include "platform/base/console.hpp"
#include "platform/display/node.hpp"
#include "platform/tilemap/grid.hpp"

#include <initializer_list>

namespace qdl {

/// Shows or hides each object, up to the first that is missing.
void toggleVisible(bool isVisible, std::initializer_list<Handle<Node>> objects);

/// Empties every list.
void removeTable(const Console& console, auto&... lists) {
    (lists.clear(), ...);
    console.line("table removed!");
}

/// A rectangle of cells, edges included.
struct CellRange {
    int minX = 1;
    int maxX = 1;
    int minY = 1;
    int maxY = 1;
    bool inner = false; ///< it runs over the map's seam: `minX` is right of `maxX`, and what lies between is outside
};

bool checkIsOutRange(Cell cell, const CellRange& range);

} // namespace qdl
