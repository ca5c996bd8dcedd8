#pragma once

#include "gameplay/map/tile_ids.hpp"
#include "gameplay/play.hpp"
#include "platform/base/error.hpp"

namespace qdl {

/// The id of the first tile that has the property.
inline int tileWith(const TileMap& map, std::string_view property, std::optional<std::string_view> value = {}) {
    constexpr int lastTile = 4 * 144; // Of the fourth tile set.
    for (int id = 1; id <= lastTile; ++id)
        if (const Properties* tile = map.propertiesOf(id);
            tile && tile->has(property) && (!value || tile->text(property) == value))
            return id;
    throw Error("no tile has " + std::string(property));
}

inline void fill(Play& play, const CellRect& area, int layer, int id) {
    for (const Cell cell : area.cells())
        play.tileEngine.setTile(cell, layer, id);
}

/// Takes the walls and the grass off `area`.
inline void mow(Play& play, const CellRect& area) {
    for (const int layer : {play.layers.walls, play.layers.sprites, play.layers.upperProps})
        fill(play, area, layer, tiles::empty);
}

/// Takes all but the first `kept` of `actors` off the map.
inline void dismiss(Actors& actors, std::size_t kept = 0) {
    for (; actors.size() > kept; actors.pop_back())
        actors.back()->remove();
}

} // namespace qdl
