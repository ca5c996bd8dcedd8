/*
 * Goes through four marks that a cell can carry, keeps each cell by the chance for its mark and
 * clears the rest.
 */
#include "modes/arcade/room/stocking.hpp"

#include "modes/arcade/vocabulary.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <array>

namespace qdl {

std::vector<Cell> chooseCells(TileMap& map, Random& random, std::string_view property, const Stocking& stocking) {
    const std::array<std::pair<std::string_view, double>, 4> rates{{
        {"always", stocking.thinsAlways ? stocking.keepRate : 1},
        {"random", stocking.keepRate},
        {"plus_always", stocking.hasPlusAlways ? 1 : 0},
        {"plus_random", stocking.hasPlusRandom ? stocking.keepRate : 0},
    }};
    // Ordered by mark, with the "always" cells first, not by place in the room.
    std::vector<Cell> chosen;
    for (const auto& [kind, rate] : rates) {
        for (const Cell cell : findTiles(map, {property, kind, arcade::gadgetLayer})) {
            // A plus mark that is switched off has a rate of 0, so its tiles are cleared here too
            // and do not stay on the map.
            if (random.chance(rate))
                chosen.push_back(cell);
            else
                map.setTile(cell, arcade::gadgetLayer, tiles::empty);
        }
    }
    return chosen;
}

} // namespace qdl
