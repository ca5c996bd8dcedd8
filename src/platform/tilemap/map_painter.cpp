/*
 * Paints one frame of a map. The constructor fixes the transform from level to screen and the
 * range of cells in view; `paint` then goes up through the layers, drawing the tiles of each and
 * after them its sprites. Tiles are gathered with the content of the wrapped cell but the place of
 * the unwrapped one, which is how a map repeats across its seam. Animation, flips and the cutout
 * from the sheet are worked out as each tile is drawn.
 */
#include "platform/tilemap/map_painter.hpp"

#include "platform/display/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

/// Cells drawn beyond the view, for tiles that are larger than their cell and for the shake of a crash.
constexpr Cell overdraw{2, 2};
/// Bounds the work for a map whose tiles are shown absurdly small.
constexpr Cell mostInView{256, 256};

Transform flipOf(Tile tile) {
    const Transform mirror =
        Transform::of({}, {tile.has(Tile::flippedAcross) ? -1.0 : 1.0, tile.has(Tile::flippedDown) ? -1.0 : 1.0});
    // The right factor acts first: the axes are swapped, then mirrored. Swapped and flipped
    // across, the top of a tile ends up on the right, a quarter turn clockwise.
    return tile.has(Tile::flippedDiagonally) ? mirror * Transform{{0, 1}, {1, 0}} : mirror;
}

bool keepsToCell(const TileSet& set, const Grid& grid) {
    return set.tileSize == grid.tileSize && set.drawOffset == Vec2();
}

// The tolerance absorbs rounding in the camera's arithmetic.
bool isWhole(double number) {
    return std::abs(number - std::round(number)) < 1e-6;
}

} // namespace

MapPainter::MapPainter(const TileMap& map, Canvas& canvas) : map_(map), canvas_(canvas) {
    const double scale = map.camera().scale();
    toScreen_ = Transform::of(map.screenCentre_ - map.camera().position() * scale, {scale, scale});

    const Rect view = map.stage()->screen().visible();
    // This grid does not wrap, so cells beyond the map keep their running numbers. Wrapped ones
    // could put `last_` before `first_` when the view spans a seam.
    const Grid unwrapped{.tileSize = map.grid().tileSize};
    first_ = unwrapped.cellAt(toScreen_.inverse({view.left, view.top})) - overdraw;
    last_ = unwrapped.cellAt(toScreen_.inverse({view.right, view.bottom})) + overdraw;
    last_ = {std::min(last_.x, first_.x + mostInView.x), std::min(last_.y, first_.y + mostInView.y)};
}

void MapPainter::paint() const {
    const auto sprites = spritesInOrder();
    auto next = sprites.begin();
    for (int layer = 1; layer <= map_.layerCount(); ++layer) {
        paintTiles(layer);
        // `next` never goes back, so the sprites must come sorted by layer. The top layer also
        // takes all that remain: of three layers, the third is followed by a sprite on layer 5.
        // Sprites are drawn even where the tiles of their layer are hidden.
        for (; next != sprites.end() && ((*next)->layer <= layer || layer == map_.layerCount()); ++next)
            canvas_.draw(**next);
    }
}

std::vector<const MapSprite*> MapPainter::spritesInOrder() const {
    std::vector<const MapSprite*> sprites;
    for (const auto& child : map_.children())
        if (const auto* sprite = dynamic_cast<const MapSprite*>(&*child); sprite != nullptr && sprite->isVisible)
            sprites.push_back(sprite);

    const Vec2 eye = map_.camera().position();
    const double bandsInPoint = map_.options_.sortResolution.value_or(0) / map_.grid().tileSize.y;
    std::ranges::stable_sort(sprites, {}, [&](const MapSprite* sprite) {
        // Measured from the camera the short way round, so that sprites on both sides of a seam
        // are ordered as they appear on the screen.
        const double y = eye.y + map_.grid().offset(eye, sprite->position()).y;
        constexpr double offTheEdge = 1e-3; // The middle of a row lies exactly between two bands.
        // With a resolution of 2 and rows 16 high, a band is 8 points. A sprite at 24, or at
        // 23.9999 through rounding, falls into band 3. Without a resolution all fall into band 0,
        // and the stable sort keeps the order of the children within a layer.
        return std::pair(sprite->layer, std::floor(y * bandsInPoint + offTheEdge));
    });
    return sprites;
}

void MapPainter::paintTiles(int layer) const {
    const MapLayer& data = map_.data_.layers[layer - 1];
    if (!data.isVisible)
        return;
    auto tiles = tilesInView(layer);
    // Tiles that keep to their cells may be drawn in any order, and sheet by sheet takes the fewest draw calls.
    if (std::ranges::all_of(tiles, [this](const SeenTile& seen) { return keepsToCell(*seen.set->tiles, map_.grid()); }))
        std::ranges::stable_sort(tiles, {}, &SeenTile::set);
    for (const SeenTile& seen : tiles)
        paintTile(seen, data);
}

std::vector<MapPainter::SeenTile> MapPainter::tilesInView(int layer) const {
    const MapLayer& data = map_.data_.layers[layer - 1];
    const Grid& grid = map_.grid();
    std::vector<SeenTile> tiles;
    for (int y = first_.y; y <= last_.y; ++y) {
        for (int x = first_.x; x <= last_.x; ++x) {
            Cell source = grid.wrapped(Cell{x, y});
            // The bottom layer continues its edge cells beyond the map: with 20 columns and no
            // wrap, column 22 shows column 20. Higher layers have no index there and stay empty.
            if (layer == 1)
                source = {std::clamp(source.x, 1, grid.width), std::clamp(source.y, 1, grid.height)};
            const auto index = grid.indexOf(source);
            if (!index || data.tiles[*index].id() == 0)
                continue;
            const Tile tile = data.tiles[*index];
            if (const PlacedTileSet* set = map_.data_.tileSetOf(tile.id()))
                tiles.push_back({tile, set, {x, y}, map_.tints_.at({layer, *index}, map_.animationTime_)});
        }
    }
    return tiles;
}

/// A tile stands on the bottom left corner of its cell, whatever its size.
void MapPainter::paintTile(const SeenTile& seen, const MapLayer& layer) const {
    auto [tile, placed, cell, color] = seen;
    color.a *= layer.opacity;
    const TileSet& set = *placed->tiles;
    // The textures lie in the order of the tile sets, so `placed` must point into the map's own
    // list for this difference to be an index.
    const Texture texture = map_.textures_[placed - map_.data_.tileSets.data()];
    const int number = animated(set, tile.id() - placed->firstId);
    // The lookup of a set tests only its first id. If a set starts at 1 with 100 tiles and the
    // next at 201, id 105 gives number 104 and is skipped here.
    if (texture.id == TextureId::none || number >= set.tileCount)
        return;

    const Vec2 foot{(cell.x - 1) * map_.grid().tileSize.x, cell.y * map_.grid().tileSize.y};
    // In cell 1, 1 of a 16-point grid the foot is at 0, 16. A tile 16 wide and 32 high is centred
    // on 8, 0 and so rises one cell above its own.
    const Vec2 centre = foot + Vec2{set.tileSize.x, -set.tileSize.y} / 2 + set.drawOffset + layer.drawOffset;
    canvas_.quad(Rect::around({}, set.tileSize), uvOf(set, number, texture.zoom), texture.id, color,
                 toScreen_ * Transform::of(centre) * flipOf(tile));
}

// Every tile reads the same map clock, so equal animations run in step. With frames of 100 and 200
// ms, a time of 750 leaves 150 in the loop; the first frame brings it to 50, the second below
// zero, and the second is shown.
int MapPainter::animated(const TileSet& set, int tile) const {
    const auto found = set.animations.find(tile);
    if (found == set.animations.end())
        return tile;
    Millis loop = 0ms;
    for (const TileFrame& frame : found->second)
        loop += frame.time;
    Millis remaining{modulo(map_.animationTime_.count(), loop.count())};
    for (const TileFrame& frame : found->second)
        if ((remaining -= frame.time) < 0ms)
            return frame.tile;
    return tile;
}

/// Unless texels fall exactly on pixels, the edge is drawn in by half a texel, or the next tile would bleed in.
Rect MapPainter::uvOf(const TileSet& set, int tile, int zoom) const {
    const double pixelScale = map_.stage()->screen().pixelScale;
    const bool isExact = toScreen_.xAxis.x * pixelScale == zoom && isWhole(toScreen_.origin.x * pixelScale) &&
                         isWhole(toScreen_.origin.y * pixelScale);
    // The inset is in points: at zoom 2 a texel is half a point, so half a texel is 0.25.
    const double inset = isExact ? 0 : 0.5 / zoom;

    const int column = tile % set.columns;
    const int row = tile / set.columns;
    // With 8 columns, tile 19 is in column 3 of row 2, both from 0. A margin of 1, a spacing of 2
    // and 16-point tiles put its corner at 55, 37.
    const Vec2 corner{set.margin + column * (set.tileSize.x + set.spacing),
                      set.margin + row * (set.tileSize.y + set.spacing)};
    return {(corner.x + inset) / set.imageSize.x, (corner.y + inset) / set.imageSize.y,
            (corner.x + set.tileSize.x - inset) / set.imageSize.x,
            (corner.y + set.tileSize.y - inset) / set.imageSize.y};
}

} // namespace qdl
