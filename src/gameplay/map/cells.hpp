#pragma once

#include "framework/maps/cell_rect.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace qdl {

struct TileSearch {
    std::string_view property;
    std::optional<std::string_view> value; ///< Without it, any.
    int layer = 1;
    std::optional<int> lastLayer; ///< Searches the layers up to this one too.
    std::optional<CellRect> area; ///< By default the whole map.
};

/// The cells whose tile has the property, column by column, each once for every layer on which it has.
std::vector<Cell> findTiles(const TileMap& map, const TileSearch& search);

} // namespace qdl
