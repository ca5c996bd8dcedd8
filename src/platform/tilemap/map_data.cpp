#include "platform/tilemap/map_data.hpp"

#include <charconv>
#include <ranges>

namespace qdl {

std::optional<std::string_view> Properties::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional<std::string_view>(found->second) : std::nullopt;
}

std::optional<int> Properties::whole(std::string_view key) const {
    const std::string_view digits = text(key).value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

const PlacedTileSet* MapData::tileSetOf(int id) const {
    for (const PlacedTileSet& set : std::views::reverse(tileSets))
        if (id >= set.firstId)
            return &set;
    return nullptr;
}

} // namespace qdl
