/*
 * Holds a level's tiles and ties them to the sprites, tints and camera that share its grid. Reads
 * and writes of a cell go through indexOf, which turns a cell and a layer into an index or
 * nothing. Textures wait until the map is added, since they come from the stage. After that,
 * update() moves things on, runs the completions of ended moves and lets the camera follow, while
 * draw() leaves the picture to MapPainter.
 */
#include "platform/tilemap/tile_map.hpp"

#include "platform/display/stage.hpp"
#include "platform/tilemap/map_painter.hpp"

#include <algorithm>
#include <utility>

namespace qdl {

// The initialisers depend on the order in which the members are declared: the grid needs the
// loaded data and the options already moved into place. The data is the map's own copy, so setTile
// does not change what area() returns for the same file.
TileMap::TileMap(Assets& assets, const std::string& file, TileMapOptions options)
    : loader_(assets), data_(loader_.load(file)),
      options_(std::move(options)), grid_{data_.width, data_.height, data_.tileSize, options_.wrapsX, options_.wrapsY} {
    camera_.placeAt(grid_.levelSize() / 2);
}

int TileMap::tileAt(Cell cell, int layer) const {
    const auto index = indexOf(cell, layer);
    return index ? data_.layers[layer - 1].tiles[*index].id() : 0;
}

void TileMap::setTile(Cell cell, int layer, int id) {
    if (const auto index = indexOf(cell, layer))
        data_.layers[layer - 1].tiles[*index] = {static_cast<std::uint32_t>(id)};
}

const Properties* TileMap::propertiesOf(int id) const {
    const PlacedTileSet* set = data_.tileSetOf(id);
    if (set == nullptr)
        return nullptr;
    // Properties are kept by the number within the set: with a first id of 101, the id 105 looks
    // up 4.
    const auto found = set->tiles->properties.find(id - set->firstId);
    return found != set->tiles->properties.end() ? &found->second : nullptr;
}

std::optional<std::string_view> TileMap::property(Cell cell, int layer, std::string_view key) const {
    const Properties* properties = propertiesAt(cell, layer);
    return properties != nullptr ? properties->text(key) : std::nullopt;
}

void TileMap::append(const std::string& file, Cell at) {
    for (int column = 0, width = area(file).width; column < width; ++column)
        appendColumn(file, column, at + Cell{column, 0});
}

void TileMap::appendColumn(const std::string& file, int column, Cell at) {
    const MapData& source = area(file);
    if (column < 0 || column >= source.width)
        return;
    for (int row = 0; row < source.height; ++row) {
        // A row that falls outside the map has no index, and the loop below then skips it.
        const auto index = grid_.indexOf(at + Cell{0, row});
        for (std::size_t layer = 0; index && layer < data_.layers.size(); ++layer) {
            const bool isInSource = layer < source.layers.size();
            // Layers that the source lacks are emptied, and its surplus layers are ignored. Ids
            // are copied as they stand, so they are looked up in this map's tile sets, not in
            // those of the source.
            data_.layers[layer].tiles[*index] =
                isInSource ? source.layers[layer].tiles[row * source.width + column] : Tile();
        }
    }
}

void TileMap::animateTile(int id, std::vector<TileFrame> frames) {
    const PlacedTileSet* set = data_.tileSetOf(id);
    if (set == nullptr)
        return;
    auto changed = std::make_shared<TileSet>(*set->tiles); // The areas share the set as it was read.
    changed->animations[id - set->firstId] = std::move(frames);
    // The pointer leads into the vector, so subtracting its start gives the index of the set to
    // replace.
    data_.tileSets[set - data_.tileSets.data()].tiles = std::move(changed);
}

void TileMap::tintTile(Cell cell, int layer, Color color, Millis time) {
    // The key is the cell's index, not its tile, so a tint stays when setTile changes the tile.
    // The fade runs on the animation clock, which stands still while the map is frozen.
    if (const auto index = indexOf(cell, layer))
        tints_.fade({layer, *index}, color, animationTime_, time);
}

Color TileMap::tintAt(Cell cell, int layer) const {
    const auto index = indexOf(cell, layer);
    return index ? tints_.at({layer, *index}, animationTime_) : Color::white();
}

Vec2 TileMap::levelToScreen(Vec2 position) const {
    // With the camera at x 100, a scale of 2 and the screen's centre at 160, the level point 110
    // lands on 160 + 10 * 2 = 180. screenToLevel goes the other way.
    return screenCentre_ + grid_.offset(camera_.position(), position) * camera_.scale();
}

Vec2 TileMap::screenToLevel(Vec2 point) const {
    return grid_.wrapped(camera_.position() + (point - screenCentre_) / camera_.scale());
}

void TileMap::update() {
    if (stage() == nullptr)
        return;
    const long frame = stage()->frame();
    std::erase_if(sprites_, [](const auto& sprite) { return !sprite; });

    // Completions run last, so that each sees where everything has got to and may add or remove sprites.
    std::vector<std::pair<Lifetime, std::function<void()>>> completions;
    for (const auto& sprite : sprites_)
        if (auto completion = sprite->update(frame, isFrozen_))
            completions.emplace_back(sprite, std::move(completion));
    // The clock and the camera advance at most once a frame, though the loop above refreshes the
    // cells on each call. A frozen call leaves the frame unmarked.
    if (!isFrozen_ && std::exchange(updatedInFrame_, frame) != frame) {
        animationTime_ += frameTime;
        if (auto completion = camera_.advance())
            completions.emplace_back(*this, std::move(completion));
    }
    for (const auto& [owner, completion] : completions)
        if (owner.isAlive())
            completion();
    camera_.trackFocus();
}

void TileMap::draw(Canvas& canvas) const {
    MapPainter(*this, canvas).paint();
}

void TileMap::onAdded() {
    screenCentre_ = stage()->screen().centre();
    camera_.viewSize_ = stage()->screen().visible().size();
    for (const PlacedTileSet& set : data_.tileSets) {
        const auto replaced = options_.tileSetImages.find(set.tiles->name);
        const std::string& image = replaced != options_.tileSetImages.end() ? replaced->second : set.tiles->image;
        // A set without an image still gets an empty texture, so that textures and tile sets keep
        // the same indices.
        textures_.push_back(image.empty() ? Texture() : stage()->texture(image, set.tiles->colorKey));
    }
}

void TileMap::onFreed() {
    for (const auto& sprite : sprites_) { // One that was moved to another group lives on.
        sprite->map_ = nullptr;
        sprite->cancelMove();
    }
    sprites_.clear();
    camera_.placeAt(camera_.position()); // Drops its focus and the completion of its move.
}

void TileMap::enrol(const Handle<MapSprite>& sprite, Cell cell, int layer) {
    if (!sprite)
        return;
    // The map must be set before placeOn, which does nothing without one.
    sprite->map_ = this;
    sprite->layer = layer;
    sprite->placeOn(cell);
    sprites_.push_back(sprite);
}

std::optional<int> TileMap::indexOf(Cell cell, int layer) const {
    return layer >= 1 && layer <= layerCount() ? grid_.indexOf(cell) : std::nullopt;
}

} // namespace qdl
