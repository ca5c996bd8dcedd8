/*
 * Looks up custom properties by key, and finds the tile set that a tile id falls into.
 */
#include "platform/tilemap/map_data.hpp"

#include "platform/base/parse_number.hpp"

#include <ranges>

namespace qdl {

std::optional<std::string_view> Properties::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional<std::string_view>(found->second) : std::nullopt;
}

std::optional<int> Properties::whole(std::string_view key) const {
    return toNumber<int>(text(key).value_or(""));
}

const PlacedTileSet* MapData::tileSetOf(int id) const {
    // Needs the sets by rising first id. With first ids 1 and 101, id 150 meets 101 first, and id
    // 0 meets none.
    for (const PlacedTileSet& set : std::views::reverse(tileSets))
        if (id >= set.firstId)
            return &set;
    return nullptr;
}

} // namespace qdl
