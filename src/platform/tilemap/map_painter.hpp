#pragma once

#include "platform/tilemap/tile_map.hpp"

namespace qdl {

/// Draws one picture of a tile map: for each layer its tiles, then its sprites.
class MapPainter {
public:
    MapPainter(const TileMap& map, Canvas& canvas);

    void paint() const;

private:
    struct SeenTile {
        Tile tile;
        const PlacedTileSet* set;
        Cell cell; ///< Not wrapped.
        Color tint;
    };

    std::vector<const MapSprite*> spritesInOrder() const;
    void paintTiles(int layer) const;
    /// Row by row.
    std::vector<SeenTile> tilesInView(int layer) const;
    void paintTile(const SeenTile& seen, const MapLayer& layer) const;
    int animated(const TileSet& set, int tile) const;
    Rect uvOf(const TileSet& set, int tile, int zoom) const;

    const TileMap& map_;
    Canvas& canvas_;
    Transform toScreen_;
    Cell first_; ///< The cells in view; not wrapped.
    Cell last_;
};

} // namespace qdl
