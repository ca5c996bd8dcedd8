#pragma once

#include "platform/display/stage.hpp"
#include "platform/tilemap/camera.hpp"
#include "platform/tilemap/map_loader.hpp"
#include "platform/tilemap/tile_tints.hpp"

namespace qdl {

struct TileMapOptions {
    bool wrapsX = false;
    bool wrapsY = false;
    /// When set, the sprites of a layer are drawn from the top of the map down, in this many bands a row.
    std::optional<int> sortResolution;
    /// Images that replace those which the file names, by the tile set's name.
    std::map<std::string, std::string> tileSetImages;
};

/// A level on the screen: its tiles, the sprites on it and the camera. Cells and layers count from 1.
/// It fills the visible area of a parent that lies at (0, 0); the first layer is drawn on beyond the map's edges.
class TileMap : public Group {
public:
    /// Throws Error when the file is missing or broken.
    TileMap(Assets& assets, const std::string& file, TileMapOptions options = {});

    const Grid& grid() const { return grid_; }
    /// In place of the options' wrapping, for a map whose own properties say how it wraps.
    void setWraps(bool wrapsX, bool wrapsY) {
        grid_.wrapsX = wrapsX;
        grid_.wrapsY = wrapsY;
    }
    int width() const { return grid_.width; }
    int height() const { return grid_.height; }
    int layerCount() const { return static_cast<int>(data_.layers.size()); }
    const Properties& properties() const { return data_.properties; }
    const MapData& data() const { return data_; }

    /// Outside the map a read finds no tile (id 0) and a write is ignored.
    int tileAt(Cell cell, int layer) const;
    void setTile(Cell cell, int layer, int id);
    /// Nothing for an empty cell and for a tile without properties alike.
    const Properties* propertiesAt(Cell cell, int layer) const { return propertiesOf(tileAt(cell, layer)); }
    const Properties* propertiesOf(int id) const;
    bool has(Cell cell, int layer, std::string_view key) const { return property(cell, layer, key).has_value(); }
    std::optional<std::string_view> property(Cell cell, int layer, std::string_view key) const;

    /// Overwrites all layers with the map in `file`, its top left on `at`. Throws Error as the constructor does.
    void append(const std::string& file, Cell at);
    /// The same for one column of that map, counted from 0; a column that it does not have is ignored.
    void appendColumn(const std::string& file, int column, Cell at);
    /// The map in `file`, read once. Throws Error as the constructor does.
    const MapData& area(const std::string& file) { return loader_.load(file); }

    /// Shows the tile `id` as these tiles of its own set in turn, without end, in place of what its set says.
    void animateTile(int id, std::vector<TileFrame> frames);

    /// Fades the colour that multiplies the cell's tile.
    void tintTile(Cell cell, int layer, Color color, Millis time = 0ms);
    Color tintAt(Cell cell, int layer) const;
    /// Whether the tile has the property `keepTint`, which asks those who tint to leave it as it is.
    bool keepsTint(Cell cell, int layer) const { return has(cell, layer, "keepTint"); }

    /// Makes a `T`, a kind of MapSprite, in the middle of `cell`.
    template <class T = MapSprite, class... Args>
    Handle<T> addSprite(Cell cell, int layer, Args&&... args) {
        auto sprite = make<T>(std::forward<Args>(args)...);
        enrol(sprite, cell, layer);
        return sprite;
    }
    /// In the order added. Removed ones stay, as false handles, until the next update.
    const std::vector<Handle<MapSprite>>& sprites() const { return sprites_; }

    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    /// Where the map wraps, these take the copy nearest to the camera.
    Vec2 levelToScreen(Vec2 position) const;
    Vec2 cellToScreen(Cell cell) const { return levelToScreen(grid_.centreOf(cell)); }
    Vec2 screenToLevel(Vec2 point) const;
    Cell screenToCell(Vec2 point) const { return grid_.cellAt(screenToLevel(point)); }

    /// Holds moves, tints, tile animations and the camera.
    void setFrozen(bool isFrozen) { isFrozen_ = isFrozen; }
    /// Advances moves and the camera, once a frame however often it is called, and refreshes the sprites' cells.
    void update();

    void draw(Canvas& canvas) const override;

private:
    friend class MapPainter;

    void onAdded() override;
    void onFreed() override;
    void enrol(const Handle<MapSprite>& sprite, Cell cell, int layer);
    std::optional<int> indexOf(Cell cell, int layer) const;

    MapLoader loader_;
    MapData data_;
    TileMapOptions options_;
    Grid grid_;
    Camera camera_{grid_};
    Vec2 screenCentre_;
    std::vector<Texture> textures_; ///< One for each tile set.
    TileTints tints_;
    std::vector<Handle<MapSprite>> sprites_;
    Millis animationTime_ = 0ms;
    long updatedInFrame_ = -1;
    bool isFrozen_ = false;
};

} // namespace qdl
