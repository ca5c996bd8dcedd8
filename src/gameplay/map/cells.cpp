/*
 * Scans each cell of the area, or of the whole map, through its layers in rising order. Without
 * `lastLayer` only `layer` is searched; a `lastLayer` below `layer` finds nothing.
 */
#include "gameplay/map/cells.hpp"

#include "platform/tilemap/tile_map.hpp"

namespace qdl {

std::vector<Cell> findTiles(const TileMap& map, const TileSearch& search) {
    const auto matches = [&](Cell cell, int layer) {
        const auto value = map.property(cell, layer, search.property);
        return value && (!search.value || value == search.value);
    };
    std::vector<Cell> found;
    for (const Cell cell : search.area.value_or(wholeMap(map)).cells())
        for (int layer = search.layer; layer <= search.lastLayer.value_or(search.layer); ++layer)
            if (matches(cell, layer))
                found.push_back(cell);
    return found;
}

} // namespace qdl
