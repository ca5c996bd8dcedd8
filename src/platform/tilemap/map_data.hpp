#pragma once

#include "platform/base/geometry.hpp"
#include "platform/time/millis.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qdl {

/// The custom properties of a map, layer, object or tile. All values are texts.
class Properties {
public:
    void set(std::string key, std::string value) { values_.insert_or_assign(std::move(key), std::move(value)); }

    bool empty() const { return values_.empty(); }
    bool has(std::string_view key) const { return values_.contains(key); }
    std::optional<std::string_view> text(std::string_view key) const;
    /// Nothing also when the value is no whole number.
    std::optional<int> whole(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// What a cell of a layer holds: a tile id (0 for none) below three flip bits.
struct Tile {
    static constexpr std::uint32_t flippedAcross = 0x80000000;
    static constexpr std::uint32_t flippedDown = 0x40000000;
    static constexpr std::uint32_t flippedDiagonally = 0x20000000;
    /// The largest id, and the mask of the bits that hold it.
    static constexpr std::uint32_t highestId = 0x0fffffff;

    std::uint32_t bits = 0;

    int id() const { return static_cast<int>(bits & highestId); }
    bool has(std::uint32_t flip) const { return (bits & flip) != 0; }
};

struct TileFrame {
    int tile = 0; ///< Within the set, from 0.
    Millis time = 0ms;
};

/// Sizes are points. Tiles count from 0 within their set.
struct TileSet {
    std::string name;
    std::string image; ///< An asset name.
    std::optional<unsigned> colorKey;
    Vec2 imageSize;
    Vec2 tileSize;
    Vec2 drawOffset;
    int margin = 0;
    int spacing = 0;
    int columns = 0;
    int tileCount = 0;
    std::map<int, Properties> properties;
    std::map<int, std::vector<TileFrame>> animations;
};

struct PlacedTileSet {
    int firstId = 1;
    std::shared_ptr<const TileSet> tiles;
};

struct MapObject {
    std::string name;
    std::string type;
    Rect box; ///< Level points.
    Properties properties;
};

struct MapLayer {
    std::string name;
    bool isVisible = true; ///< Of its tiles; sprites on it are seen either way.
    double opacity = 1;
    Vec2 drawOffset;
    Properties properties;
    std::vector<Tile> tiles; ///< Row by row. All empty in a layer of objects.
    std::vector<MapObject> objects;
};

/// A map as its file describes it.
struct MapData {
    int width = 0; ///< Cells.
    int height = 0;
    Vec2 tileSize; ///< Points.
    Properties properties;
    std::vector<PlacedTileSet> tileSets; ///< By rising first id.
    std::vector<MapLayer> layers;

    /// The set that the tile `id` belongs to; nothing for 0.
    const PlacedTileSet* tileSetOf(int id) const;
};

} // namespace qdl
