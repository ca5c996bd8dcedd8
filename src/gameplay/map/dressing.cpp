#include "gameplay/map/dressing.hpp"

#include "gameplay/map/tile_ids.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

bool isSpared(const Properties* decoration, const Scatter& scatter) {
    return scatter.keepKey && decoration && (decoration->has(*scatter.keepKey) || !scatter.coversOthers);
}

void stampRow(Play& play, Cell start, tiles::Run run) {
    for (int id = run.first; id <= run.last; ++id)
        play.tileEngine.setTile(start + Cell{id - run.first, 0}, play.layers.decoration, id);
}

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
    for (const Cell cell : play.insideBorder(scatter.area).cells())
        if (play.random.chance(probability) && !isSpared(map.propertiesAt(cell, layer), scatter))
            map.setTile(cell, layer, tiles::doodads.pick(play.random));
}

void stampLogo(Play& play, Cell corner) {
    stampRow(play, corner + Cell{1, 1}, tiles::logoTop);
    stampRow(play, corner + Cell{1, 2}, tiles::logoBottom);
}

void genCommandMove(TileMap& map, const CellRect& area, int chklyr, int udtlyr) {
    for (const Cell cell : area.cells()) {
        const auto isClosed = [&](Direction way) { return map.propertiesAt(neighbour(cell, way, area), chklyr); };
        if (map.propertiesAt(cell, chklyr) || std::ranges::count_if(tabFacing, isClosed) > 1)
            continue;
        const auto* closed = std::ranges::find_if(tabFacing, isClosed);
        map.setTile(cell, udtlyr, closed == tabFacing.end() ? tiles::crossing : junctionWithout(*closed));
    }
}

} // namespace qdl
