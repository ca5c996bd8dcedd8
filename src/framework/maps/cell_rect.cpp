/*
 * Lists or picks cells of a rectangle, and gives a whole map as one, with cells counted from 1.
 */
#include "framework/maps/cell_rect.hpp"

#include "platform/base/random.hpp"
#include "platform/tilemap/tile_map.hpp"

namespace qdl {

std::vector<Cell> CellRect::cells() const {
    std::vector<Cell> all;
    // If last lies before first on either axis, as after too large an inset, the list is empty.
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            all.push_back({x, y});
    return all;
}

Cell CellRect::pick(Random& random) const {
    return {random.whole(first.x, last.x), random.whole(first.y, last.y)};
}

CellRect wholeMap(const TileMap& map) {
    return {{1, 1}, {map.width(), map.height()}};
}

} // namespace qdl
