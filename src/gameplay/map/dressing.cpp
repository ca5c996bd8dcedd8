/*
 * Writes scenery and junction tiles onto the layers of the tile map. For the logo,
 * `logoCornerNear` scores the places round a centre and `stampLogo` writes at a corner; both put
 * the lines one and two rows below the corner and start one column right of it, so these offsets
 * must change together.
 */
#include "gameplay/map/dressing.hpp"

#include "gameplay/map/tile_ids.hpp"
#include "gameplay/play.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qdl {
namespace {

// Without a `keepKey` nothing is spared, whatever `coversOthers` says, and a bare cell never is.
bool isSpared(const Properties* decoration, const Scatter& scatter) {
    return scatter.keepKey && decoration && (decoration->has(*scatter.keepKey) || !scatter.coversOthers);
}

/// Rows of the logo's long lower line from the centre, in the order tried: below first, clear of the HUD at the top.
constexpr std::array logoDrops{2, 3, 4, -2, -3, -4};

void stampRow(Play& play, Cell start, tiles::Run run) {
    for (int id = run.first; id <= run.last; ++id)
        play.tileEngine.setTile(start + Cell{id - run.first, 0}, play.layers.decoration, id);
}

// Works on the offset within the area: with columns 2 to 9, a step left from column 2 gives -1,
// which wraps to 7, so column 9.
Cell neighbour(Cell cell, Direction way, const CellRect& area) {
    const Cell size = area.last - area.first + Cell{1, 1};
    const Cell offset = cell + mvAtlas(way) - area.first;
    return area.first + Cell{modulo(offset.x, size.x), modulo(offset.y, size.y)};
}

int junctionWithout(Direction closed) {
    switch (closed) {
    case Direction::u: return tiles::junctionNoUp;
    case Direction::d: return tiles::junctionNoDown;
    case Direction::l: return tiles::junctionNoLeft;
    case Direction::r: return tiles::junctionNoRight;
    }
    return tiles::crossing;
}

} // namespace

void genDoodads(Play& play, double probability, const Scatter& scatter) {
    TileMap& map = play.tileEngine;
    const int layer = play.layers.decoration;
    // The chance is drawn first, for spared cells too, so the number of these draws depends on the
    // area alone.
    for (const Cell cell : play.insideBorder(scatter.area).cells())
        if (play.random.chance(probability) && !isSpared(map.propertiesAt(cell, layer), scatter))
            map.setTile(cell, layer, tiles::doodads.pick(play.random));
}

void stampLogo(Play& play, Cell corner) {
    stampRow(play, corner + Cell{1, 1}, tiles::logoTop);
    stampRow(play, corner + Cell{1, 2}, tiles::logoBottom);
}

bool isSolid(const Properties& tile) {
    return tile.has("solid");
}

Cell logoCornerNear(const Play& play, Cell centre, Cell reach, Cell fallback, WallTest isWall) {
    const TileMap& map = play.tileEngine;
    const CellRect inside = play.insideBorder();
    // It is also the starting value of `leastCover`, which a sum must undercut. One such cell
    // therefore rules a place out, and `fallback` is returned if no place is left.
    constexpr int hidden = 1000; ///< The cover of a cell out of view or under a wall: more than a whole logo's.
    const auto cover = [&](Cell cell) {
        const Cell away = cell - centre;
        const Properties* tile = map.propertiesAt(cell, play.layers.walls);
        if (cell.x < inside.first.x || cell.x > inside.last.x || cell.y < inside.first.y || cell.y > inside.last.y ||
            std::abs(away.x) > reach.x || std::abs(away.y) > reach.y || (tile && isWall(*tile)))
            return hidden;
        return map.tileAt(cell, play.layers.walls) == 0 ? 0 : 1; // Grass hides a cell only until it is eaten.
    };
    const auto rowCover = [&](Cell start, tiles::Run run) {
        int sum = 0;
        for (int id = run.first; id <= run.last; ++id)
            sum += cover(start + Cell{id - run.first, 0});
        return sum;
    };
    const int half = (tiles::logoBottom.last - tiles::logoBottom.first) / 2;
    Cell best = fallback;
    int leastCover = hidden;
    // The first place with nothing over it wins at once, and a tie keeps the earlier one, so the
    // order of the drops and the smaller shifts decide. A shift of 0 is tried twice, to no effect.
    for (const int drop : logoDrops)
        for (int shift = 0; shift <= reach.x; ++shift)
            for (const int side : {shift, -shift}) {
                // Puts the lower line at `centre.y + drop`: a drop of 2 gives a corner level with
                // the centre and lines one and two rows below it.
                const Cell corner{centre.x - half - 1 + side, centre.y + drop - 2};
                const int sum =
                    rowCover(corner + Cell{1, 1}, tiles::logoTop) + rowCover(corner + Cell{1, 2}, tiles::logoBottom);
                if (sum == 0)
                    return corner;
                if (sum < leastCover)
                    best = corner, leastCover = sum;
            }
    return best;
}

Cell viewReach(const Play& play, double cellSize) {
    const Screen& screen = play.screen;
    // Takes off the half of the centre cell: 480 points with cells of 32 give 7.5 - 0.5 = 7 on
    // each side.
    const auto reach = [&](double extent) { return static_cast<int>(std::floor(extent / 2 / cellSize - 0.5)); };
    return {reach(screen.DDW), reach(screen.DDH)};
}

// A cell is closed when its tile on `chklyr` has properties. Closed cells, and those with two or
// more closed neighbours, keep what they had on `udtlyr`.
void genCommandMove(TileMap& map, const CellRect& area, int chklyr, int udtlyr) {
    for (const Cell cell : area.cells()) {
        const auto isClosed = [&](Direction way) { return map.propertiesAt(neighbour(cell, way, area), chklyr); };
        if (map.propertiesAt(cell, chklyr) || std::ranges::count_if(tabFacing, isClosed) > 1)
            continue;
        // At most one way is closed by now, so the first one found is the only one.
        const auto* closed = std::ranges::find_if(tabFacing, isClosed);
        map.setTile(cell, udtlyr, closed == tabFacing.end() ? tiles::crossing : junctionWithout(*closed));
    }
}

} // namespace qdl
