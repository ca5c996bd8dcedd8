/*
 * Fills a strip map with areas and sets the camera that follows a runner along it.
 */
#include "modes/common/strip.hpp"

#include "gameplay/play.hpp"

namespace qdl {

void layStrip(Play& play, const std::function<int(int section)>& areaOf, const AreaOptions& options) {
    const int MapSection = play.tileEngine.width() / MapSectionSize;
    // The first section filled is 16 / 8 = 2, whose area starts at column 17. Columns beyond the
    // last full section get no area.
    for (int section = startColumns / MapSectionSize; section < MapSection; ++section)
        appendArea(play, areaOf(section), {1 + MapSectionSize * section, 1}, options);
}

void watchStrip(Play& play, Actor& leader, const StripView& view) {
    constexpr int unseenRows = 3; // At the top of the map, and at its bottom.
    Camera& camera = play.tileEngine.camera();
    camera.setBlockSize(view.blockSize);
    // On a map 20 rows high this keeps the camera to rows 4 to 17.
    camera.constrain({.rows = CellSpan{1 + unseenRows, play.tileEngine.height() - unseenRows}});
    camera.placeOn(leader.cell());
    camera.follow(handleOf(leader), {view.lookAhead, 0});
}

} // namespace qdl
