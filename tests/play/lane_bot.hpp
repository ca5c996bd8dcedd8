#pragma once

#include "drive/driver.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <set>

namespace qdl {

/// Plays running, racing and charging by what the screen shows: it looks a few columns ahead for the way past the
/// obstacles and the wolves that has the most grass.
class LaneBot {
public:
    /// Starts the game, whose tutorial layer must be closed.
    explicit LaneBot(drive::Driver& driver);

    /// Waits for the end of the step under way, and swipes for the next: to the right where it keeps its lane.
    /// Returns false once the game is over.
    bool step();
    /// Steps until the game is over, or `limit` steps are made.
    void run(int limit = 2000);

private:
    int bestLaneChange() const;
    std::set<Cell> wolfGround() const;
    double worthOf(Cell cell, const std::set<Cell>& dangers) const;
    bool isWall(Cell cell) const;

    drive::Driver& driver_;
    Handle<TileMap> map_;
    Handle<MapSprite> sheep_;
};

} // namespace qdl
