#pragma once

#include "gameplay/map/cells.hpp"

#include <optional>
#include <string_view>

namespace qdl {

class Play;

/// What `editTiles` does with a cell, by the marker that it has on `chkLayer`.
enum class TileEdit {
    removeAll,       ///< By chance clears `updLayer`, unless the prop is marked `keep`.
    removeAllExcept, ///< Clears `updLayer`, unless the prop is marked `keep` or with the property `what`.
    removeGrass,     ///< By chance clears grass from `chkLayer` itself.
    removeNone,      ///< Clears `updLayer` and both layers of upper props where the prop is marked `none`.
    removeRandom,    ///< By chance clears `updLayer` where the prop is marked `random`.
    removeHoles,     ///< Closes mole holes: 45 % at the left edge, and `prob` less with each column.
    respawnAll,      ///< By chance spawns what the marker's `respawn` names.
    respawnAssign,   ///< The same, where that is `what`.
    asMarked,        ///< Clears what is marked `none`, and by chance what is marked `random`; else `respawnAll`.
};

struct TileEditOptions {
    double prob = 1; ///< The chance for each cell.
    std::string_view what;
    std::optional<CellRect> area; ///< By default the whole map. The map's border is taken off it.
    std::optional<int> chkLayer;  ///< The layer read; by default that of the prop markers.
    std::optional<int> updLayer;  ///< The layer cleared; by default that of the walls.
};

void editTiles(Play& play, TileEdit edit, const TileEditOptions& options = {});

} // namespace qdl
