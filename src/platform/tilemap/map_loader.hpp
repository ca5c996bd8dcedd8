#pragma once

#include "platform/tilemap/map_data.hpp"

namespace pugi {
class xml_node; // NOLINT(readability-identifier-naming): the library names it
}

namespace qdl {

class Assets;

/// Reads orthogonal maps as the Tiled editor saves them, and keeps what it has read.
class MapLoader {
public:
    explicit MapLoader(Assets& assets) : assets_(assets) {}

    /// Throws Error with the file's name and the reason.
    const MapData& load(const std::string& file);

private:
    std::shared_ptr<const TileSet> tileSetOf(const pugi::xml_node& element, const std::string& mapFile);

    Assets& assets_;
    std::map<std::string, MapData> maps_;
    std::map<std::string, std::shared_ptr<const TileSet>> tileSets_;
};

} // namespace qdl
