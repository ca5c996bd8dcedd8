#pragma once

#include "gameplay/map/cells.hpp"

#include <optional>
#include <string_view>

namespace qdl {

class Play;
class Properties;

struct Scatter {
    std::optional<CellRect> area;            ///< By default the whole map. The map's border is taken off it.
    std::optional<std::string_view> keepKey; ///< Spares the decorations that have this property.
    bool coversOthers = true;                ///< With a `keepKey`: whether those with other properties may be replaced.
};

/// Gives each cell a random decoration with the chance `probability`.
void genDoodads(Play& play, double probability, const Scatter& scatter = {});

/// Writes the maker's logo among the decorations, right of and below `corner`.
void stampLogo(Play& play, Cell corner);

/// Whether a tile of the walls' layer is a wall that hides what lies under it for good.
using WallTest = bool (*)(const Properties& tile);

/// A `solid` tile: the walls of most modes.
bool isSolid(const Properties& tile);

/// The corner for `stampLogo` that shows the logo near `centre`, below it where there is room: each of its cells within
/// `reach` columns and rows of `centre` (what the view shows round it) and none under a wall; of those places, the one
/// with the least else over it, such as grass. `fallback` where no such place is.
Cell logoCornerNear(const Play& play, Cell centre, Cell reach, Cell fallback, WallTest isWall = isSolid);

/// How many whole cells the view shows on each side of the cell it is centred on, with cells `cellSize` points wide.
Cell viewReach(const Play& play, double cellSize);

/// Puts a junction tile on the layer `udtlyr` wherever three or four free ways meet on the layer `chklyr`.
/// The ways wrap round within `area`.
void genCommandMove(TileMap& map, const CellRect& area, int chklyr, int udtlyr);

} // namespace qdl
