#pragma once

#include "platform/tilemap/grid.hpp"

#include <string_view>
#include <vector>

namespace qdl {

class Actor;
class Play;
class TileMap;

using LayerList = std::vector<int>;

enum class Obstacle { none, stop, grass };

/// Whether the cell is a wall on any of `layers`.
bool checkProp(const TileMap& map, Cell cell, const LayerList& layers);

/// What `mover` meets on `cell`; the first of `layers` whose tile has properties decides. Grass is grazed at once,
/// if the mode has grazing and the mover's character grazes.
Obstacle checkObstacle(Play& play, Actor& mover, Cell cell, const LayerList& layers);

/// Whether `actor` is one who eats the grass that it meets.
bool grazes(const Play& play, const Actor& actor);

/// A line across a race track: the tiles whose `property` has `value`.
struct TrackMark {
    std::string_view property;
    std::string_view value;
    int layer = 0;
};

/// Whether `actor` stands on `mark`.
bool isOnMark(const TileMap& map, const Actor& actor, const TrackMark& mark);

/// Flips the actor's `isScored` if that is `expected` and it stands on `mark`. Returns whether it did, so that the
/// caller can count a lap.
bool checkScored(const TileMap& map, Actor& actor, bool expected, const TrackMark& mark);

} // namespace qdl
