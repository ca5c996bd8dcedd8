#include "modes/lanes/track_stream.hpp"

#include "gameplay/map/areas.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "modes/lanes/course.hpp"

namespace qdl {
namespace {

constexpr int buildingLead = 16; ///< Columns from the player to the one rebuilt; the widest screen shows fewer.
constexpr int plainRows = 2;     ///< At the top and at the bottom, without decorations.

} // namespace

bool TrackStream::entersSection() {
    const int section = (play_.player().locX - 1) / MapSectionSize + 1;
    if (std::exchange(refreshSection_, section) == section)
        return false;
    ++curSection;
    drawnArea_.reset();
    return true;
}

std::optional<CellRect> TrackStream::rebuild() {
    const int area = curSection <= std::ssize(TabAreaIndex) ? TabAreaIndex.at(curSection - 1) : randomArea();
    return rebuildFrom(std::to_string(area), MapSectionSize);
}

std::optional<CellRect> TrackStream::rebuildFrom(const std::string& area, int areaWidth) {
    const TileMap& map = play_.tileEngine;
    const int playerColumn = play_.player().locX;
    const Cell top = map.grid().wrapped(Cell{playerColumn + buildingLead, 1});
    if (std::exchange(ddregen_, top.x) == top.x)
        return std::nullopt;
    appendArea(play_, area, top, {.column = (playerColumn - 1) % areaWidth, .mode = ModeCode::Ytiv});
    return CellRect{top, {top.x, map.height()}};
}

void TrackStream::dress(const CellRect& column, double doodadChance) {
    genDoodads(play_, doodadChance, {.area = column.inset({0, plainRows})});
}

/// One for the whole section: only a whole area is sure to have a way through.
int TrackStream::randomArea() {
    if (!drawnArea_)
        drawnArea_ = play_.random.upTo(courseAreas);
    return *drawnArea_;
}

} // namespace qdl
