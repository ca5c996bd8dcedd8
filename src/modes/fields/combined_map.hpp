#pragma once

#include "gameplay/map/cells.hpp"

namespace qdl {

class Play;

/// Lays the base map of the chosen theme and level over the loaded one.
void layBaseMap(Play& play);

/// Lays the four areas of the chosen theme and level side by side, two by two, from `corner`.
void layAreas(Play& play, Cell corner);

/// The cells of `area` that are no walls. Throws Error when there is none.
std::vector<Cell> openCells(const Play& play, const CellRect& area);

} // namespace qdl
