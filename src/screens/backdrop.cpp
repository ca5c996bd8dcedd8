/*
 * Puts a piece of a level map behind a menu or result screen. A map is loaded from a list of files
 * in order of preference, the camera is set down at a random point, and for level maps the mode's
 * row in the table decides how the view is narrowed and what is strewn over it. Random draws come
 * from the platform's cosmetic source. Dimming is a separate call, made once the map is in place.
 */
#include "screens/backdrop.hpp"

#include "framework/context.hpp"
#include "framework/maps/cell_rect.hpp"
#include "framework/maps/level_map.hpp"
#include "framework/maps/map_paths.hpp"
#include "framework/ui/images.hpp"
#include "screens/mode_table.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr const char* boardMap = "mapLdb1.tmx";
constexpr int firstDoodad = 145; ///< tile id: the first of the props set's decorations

/// A veil of this colour keeps the ground's own fresh, where a black one turns sand and grass to mud.
constexpr Color twilight = Color::hex(0x171680, 0.6);

/// Decoration tiles strewn over a rectangle of cells, edges included.
struct Doodads {
    double probability = 0;
    CellRect area;
    int layer = 1;
    int ddnum = 1;            ///< kinds of tile to draw from
    std::string_view keepKey; ///< a tile with this property stays
};

// Each cell gets its own draw, so the count varies from one visit to the next. Tile ids run from
// 145 to 145 + ddnum - 1: 12 kinds give 145 to 156.
void menuDoodads(TileMap& map, Random& random, const Doodads& doodads) {
    for (const Cell cell : doodads.area.cells())
        if (random.chance(doodads.probability) && !map.has(cell, doodads.layer, doodads.keepKey))
            map.setTile(cell, doodads.layer, firstDoodad + random.whole(0, doodads.ddnum - 1));
}

Doodads pastureDoodads(const TileMap& map) {
    return {.probability = 0.075, .area = wholeMap(map).inset({3, 3}), .layer = 3, .ddnum = 12};
}

Doodads trackDoodads(const TileMap& map, bool isPaid) {
    constexpr CellRect trackStart{{1, 2}, {16, 13}};
    return {.probability = 0.15,
            .area = trackStart.inset(marginsOf(map)),
            .layer = 2,
            .ddnum = isPaid ? 14 : 8,
            .keepKey = "logo"};
}

/// More in a wide window, which would otherwise look past the start of the track.
int trackColumns(const Screen& screen) {
    constexpr int fewest = 14;
    // Rounded up, so a column that is partly visible counts: a window 15.2 blocks wide gives 16,
    // one of 10 blocks still gives 14.
    return std::max(fewest, static_cast<int>(std::ceil(screen.DDW / usualBlockSize)));
}

void showLeftPart(TileMap& map, int lastColumn) {
    map.camera().constrain({.columns = CellSpan{1, lastColumn}, .rows = CellSpan{1, map.height()}});
}

void dress(const Context& context, TileMap& map, MenuBackdrop backdrop) {
    switch (backdrop) {
    case MenuBackdrop::pasture: menuDoodads(map, context.platform.cosmetic, pastureDoodads(map)); break;
    case MenuBackdrop::firstScreen: showLeftPart(map, map.width() - marginsOf(map).x); break;
    case MenuBackdrop::track:
        showLeftPart(map, trackColumns(context.platform.screen));
        menuDoodads(map, context.platform.cosmetic, trackDoodads(map, context.build.isPaid()));
        break;
    case MenuBackdrop::plain: break;
    }
}

// The point is drawn from the whole map, margins included; the constraint set last is what holds
// the view to the inner bounds.
void lookAnywhere(TileMap& map, Random& random) {
    map.camera().setBlockSize(usualBlockSize);
    map.camera().placeOn({random.upTo(map.width()), random.upTo(map.height())});
    map.camera().constrain(innerBounds(map));
}

} // namespace

void genLevelBackdrop(const Context& context, const Handle<Group>& parent, ModeCode mode) {
    const GameModel& GM = context.GM;
    const MenuMode& row = menuMode(context.build.family(), mode);
    const int number = row.tModeMapType == MapKind::combined ? GM.indexBaseMap : GM.indexMap;
    // Tried from left to right, so the order is the order of preference.
    const std::array files{GM.pthim + mapFileName(mode, number), GM.pthim + mapFileName(mode, 1), GM.pthim + boardMap};
    const TileMapOptions options{.tileSetImages = themedTileSets(GM, context.globals.tileSet)};
    if (const auto map = loadFirstMap(context, parent, files, options)) {
        // `dress` must come second: for the first screen and the track it constrains the camera
        // again, and its narrower range has to be the last one given.
        lookAnywhere(*map, context.platform.cosmetic);
        dress(context, *map, row.backdrop);
    }
}

void genBoardBackdrop(const Context& context, const Handle<Group>& parent) {
    context.GM.mapNext = boardMap;
    if (const auto map = loadFirstMap(context, parent, std::array{context.GM.pthim + boardMap}, {}))
        lookAnywhere(*map, context.platform.cosmetic);
}

void dimBackdrop(const Context& context, const Handle<Group>& parent) {
    genLayerBlack(context, parent)->fill = twilight;
}

} // namespace qdl
