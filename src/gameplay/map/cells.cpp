#include "gameplay/map/cells.hpp"

#include "platform/base/random.hpp"
#include "platform/tilemap/tile_map.hpp"

namespace qdl {

std::vector<Cell> CellRect::cells() const {
    std::vector<Cell> all;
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

std::vector<Cell> findTiles(const TileMap& map, const TileSearch& search) {
    std::vector<Cell> found;
    for (const Cell cell : search.area.value_or(wholeMap(map)).cells())
        for (int layer = search.layer; layer <= search.lastLayer.value_or(search.layer); ++layer)
            if (const auto value = map.property(cell, layer, search.property);
                value && (!search.value || value == search.value))
                found.push_back(cell);
    return found;
}

} // namespace qdl
