#pragma once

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
    std::function<SheetCell(int tileId)> cropIcon; ///< The picture of a plain crop's tile.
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
/// free when its time comes.
void genCrops(const CropWorld& world, Cell cell, const CropPattern& pattern);

/// Harvests the plain crops of the pattern about `cell`: each flies to `harvester` as an icon. A cell counts only if it
/// still holds a plain crop when its time comes.
void suckCrops(const CropWorld& world, Actor& harvester, Cell cell, const CropPattern& pattern);

/// The cells of a sweep in the order in which they are handled; `blocks` tells which cells end a line, and `skips`
/// which are passed over.
enum class SweepFor { harvest, planting };
std::vector<SweepCell> sweep(const CropWorld& world, Cell cell, const CropPattern& pattern, SweepFor use);

} // namespace qdl
