#pragma once

#include "modes/arcade/vocabulary.hpp"
#include "platform/tilemap/grid.hpp"

#include <string>
#include <vector>

namespace qdl {

/// An arcade room that holds only the tiles which a test puts into it. Each tile has just the properties given.
struct SketchedRoom {
    using Properties = std::vector<std::pair<std::string, std::string>>;

    struct Tile {
        Cell cell;
        Properties properties;
        int layer = arcade::gadgetLayer;
    };

    std::vector<Tile> tiles;
    Properties properties;

    [[nodiscard]] SketchedRoom with(Tile tile) const;
    /// The text of its map file.
    [[nodiscard]] std::string tmx() const;
};

/// One slot machine: its coin-in on (13, 10), its window and its button right of that, and below the window an
/// outlet that pushes to the left.
SketchedRoom slotRoom();
/// A knob on (10, 10) with `capsules` to its right, and its outlet, which pushes downwards, below it.
SketchedRoom capsuleRoom(int capsules);
/// Side by side from (10, 10) on.
SketchedRoom boardRoom(int boards);
/// All in one column from (10, 8) down, with a start for the carrier.
SketchedRoom balloonRoom(int balloons);

} // namespace qdl
