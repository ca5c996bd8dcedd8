/*
 * Turns frame numbers into positions within the tile's set and splits `time` evenly among them.
 */
#include "gameplay/spare/tile_animation.hpp"

#include "platform/tilemap/tile_map.hpp"

namespace qdl {

void tileAnimate(TileMap& map, int id, Millis time, FrameChoice select, const std::vector<int>& frames) {
    const PlacedTileSet* set = map.data().tileSetOf(id);
    // If the set starts at 10, tile 14 has base 4; base -1 turns frame 1 into 0.
    const int base = set && select == FrameChoice::relative ? id - set->firstId : -1;
    std::vector<TileFrame> animation;
    for (const int frame : frames)
        animation.push_back({base + frame, time / frames.size()});
    map.animateTile(id, std::move(animation));
}

} // namespace qdl
