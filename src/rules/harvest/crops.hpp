#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "gameplay/direction.hpp"
#include "platform/time/millis.hpp"
#include "rules/harvest/harvest_profile.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qdl {

class Actor;
class Owner;
class Play;

/// Where a sweep of crops happens, and who keeps its count.
struct CropWorld {
    Play& play;
    Owner& owner; ///< Of the timers, so that none fires into a game that is gone.
    const HarvestLayers& layers;
    const HarvestTiles& tiles;
    int& nCrops;
    std::function<SheetCell(int tile)> iconOf; ///< The picture of a plain crop, which flies to the harvester.
    std::function<void(Cell cell)> onReached;  ///< For every cell that a harvest sweeps, walls and all.
};

/// The cells that a "gen" or "suck" crop reaches: its `area`, the way that the mover went and a fixed way.
struct CropPattern {
    std::string name;
    Direction direction = Direction::u;
    std::optional<Direction> fixed;
};

/// A cell of a sweep, and when it comes.
struct SweepCell {
    Cell cell;
    Millis delay{};
};

/// Plants crops on the free cells of the pattern about `cell`, one after another. A cell counts only if it is still
/// free when its time comes, and while the run goes on.
void genCrops(const CropWorld& world, Cell cell, const CropPattern& pattern);

/// Harvests the plain crops of the pattern about `cell`: each flies to `harvester`. A cell counts only if it still
/// holds a plain crop when its time comes. A wall ends a line of crops, but not the sweep's reach.
void suckCrops(const CropWorld& world, Actor& harvester, Cell cell, const CropPattern& pattern);

struct SweepPlan {
    std::vector<SweepCell> cells; ///< Those harvested or planted, in the order in which they are handled.
    std::vector<Cell> reached;    ///< Every cell of the map that the pattern covers, whatever it holds.
};

/// The cells of a sweep: a line ends at the first cell that blocks it, and a square or a scatter passes over one.
enum class SweepFor { harvest, planting };
SweepPlan sweep(const CropWorld& world, Cell cell, const CropPattern& pattern, SweepFor use);

} // namespace qdl
