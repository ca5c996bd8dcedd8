#pragma once

#include "gameplay/direction.hpp"
#include "rules/harvest/harvest_profile.hpp"
#include "rules/harvest/harvest_record.hpp"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace qdl {

class Console;
class TileMap;

/// An arrow that turns a quarter every so often.
struct RotatingArrow {
    Cell cell;
    int dir = 1; ///< 1 up, 2 right, 3 down, 4 left.
    bool isCCW = false;
};

enum class StarGroupState { inactivated, activated, finished };

struct StarGroup {
    std::vector<Cell> heads; ///< Two, in scan order; a head that is eaten leaves the list.
    std::vector<Cell> dots;
    int got = 0; ///< Dots eaten.
    StarGroupState state = StarGroupState::inactivated;
};

/// What a harvest map holds, found by one scan of its cells, and what is left of it.
struct HarvestData {
    std::vector<Cell> tPlayerRP; ///< The player's starts, in scan order.
    std::vector<Cell> tCrops;
    int nCrops = 0; ///< The crops left; below 0 once the level is cleared.
    std::vector<RotatingArrow> tRotForce;
    int rotationCountdown = 120;                           ///< Playing frames until the arrows turn.
    std::array<std::map<int, Cell>, pairCount> tWarperLoc; ///< Each pair's warps, by number from 1.
    std::array<StarGroup, pairCount> stars;
};

/// The number of a pair, group or sub-level, when it lies from 1 to `count`.
std::optional<int> numberIn(std::optional<int> value, int count = pairCount);

/// Reads the harvest's cells, column by column, each from the top. Names on `console`, once, what it cannot use.
HarvestData scanHarvest(const TileMap& map, const HarvestLayers& layers, std::string_view respawn,
                        const Console& console);

/// The warp that a mover on warp `number` of `pair` comes out of: the next, or after the last the first.
std::optional<Cell> nextWarp(const HarvestData& data, int pair, int number);

/// Turns every rotating arrow a quarter when its time has come, and writes its tile. Once a playing frame.
void turnArrows(HarvestData& data, TileMap& map, const HarvestLayers& layers, const HarvestTiles& tiles);

/// Direction numbers of arrows: 1 up, 2 right, 3 down, 4 left.
std::optional<int> arrowNumber(std::string_view letter);

} // namespace qdl
