/*
 * Plans and carries out sweeps that plant or harvest crops about a cell. `sweep` picks the cells
 * by the pattern's name and gives each a delay; genCrops and suckCrops then start one timer per
 * cell. Planning and doing are thus apart in time, so each timer tests its cell again before it
 * touches the map. The crop layer and the shared count nCrops change together, one tile for one
 * count.
 */
#include "rules/harvest/crops.hpp"

#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr int squareReach = 2;
constexpr int largeSquareReach = 3;
constexpr int randomEdge = 4;   ///< Random cells keep this far from the map's edges, where the map is large enough.
constexpr double iconRise = 12; ///< Points above its cell from which a harvested crop sets off.
constexpr IconScales flyingCrop{0.9, 0.6};

// When a sweep reaches its cells, in ms: the first after `start`, each next one `step` later.
struct SweepPace {
    int start;
    int step;
};
constexpr SweepPace lineHarvest{30, 90}; ///< A harvest along a front or fixed line.
constexpr SweepPace lineOther{60, 90};   ///< Planting along a line, and either along four of them.
constexpr SweepPace nearSquare{30, 60};  ///< Round the crop; a square's rows each start two steps in.
constexpr SweepPace randomSquare{240, 120};

/// Cells drawn at random: `draws` tries for at most `most` cells.
struct Scatter {
    int draws;
    int most;
    SweepPace pace;
};
constexpr Scatter harvestScatter{32, 16, {60, 30}};
constexpr Scatter plantingScatter{24, 12, {240, 240}};

// Holds one plan while it is built. The timers also make one with empty lists, merely to ask about
// a cell as it is at their time.
struct Sweep {
    const CropWorld& world;
    SweepFor use;
    std::vector<SweepCell> cells;
    std::vector<Cell> reached;

    const TileMap& map() const { return world.play.tileEngine; }
    bool isHarvest() const { return use == SweepFor::harvest; }

    bool isInside(Cell cell) const { return map().grid().indexOf(cell).has_value(); }
    /// Within the map as it is drawn: a line ends at its edge, also on a map that wraps round.
    bool isWithinEdges(Cell cell) const {
        return cell.x >= 1 && cell.x <= map().width() && cell.y >= 1 && cell.y <= map().height();
    }

    /// A wall for the harvest; for planting, any cell that holds something.
    bool blocks(Cell cell) const {
        const HarvestLayers& layers = world.layers;
        if (isHarvest())
            return map().has(cell, layers.crops, "solid");
        // A tile without properties counts as free, as a missing one does.
        const Properties* crop = map().propertiesAt(cell, layers.crops);
        const Properties* wall = map().propertiesAt(cell, layers.walls);
        return (crop && !crop->empty()) || (wall && !wall->empty()) ||
               map().property(cell, layers.freeMarks, "none") == "prop";
    }

    bool isCrop(Cell cell) const { return map().property(cell, world.layers.crops, "crop") == "normal"; }
    bool takes(Cell cell) const { return isHarvest() ? isCrop(cell) && !blocks(cell) : !blocks(cell); }

    // Starts one cell away, so the centre is not part of a line. The delay follows the distance,
    // not the number of crops: with lineHarvest a crop three cells off comes at 30 + 90 * 3 = 300
    // ms, even if the two cells before it are empty.
    void line(Cell from, Direction way, SweepPace pace) {
        const Cell step = mvAtlas(way);
        Cell cell = from + step;
        bool isBlocked = false;
        for (int distance = 1; isWithinEdges(cell); ++distance, cell = cell + step) {
            reached.push_back(cell);
            // Stays true once set; from then on the loop runs only to fill `reached`.
            isBlocked = isBlocked || blocks(cell);
            if (!isBlocked && takes(cell))
                cells.push_back({cell, Millis(pace.start + pace.step * distance)});
        }
    }

    // Covers 2 * reach + 1 cells a side, the centre included: 5 by 5 for a reach of 2. For up and
    // left both offsets are negated, so that each lane runs the way the mover went.
    void square(Cell centre, Direction way, int reach, SweepPace pace) {
        const bool upright = mvAtlas(way).x == 0;
        const bool backwards = way == Direction::u || way == Direction::l;
        for (int across = -reach; across <= reach; ++across) {
            // Counts only the cells taken and starts anew in each lane, so the lanes run side by
            // side: with nearSquare the first cell of each comes at 30 + 60 * 2 = 150 ms, the
            // second at 210.
            int place = 1;
            const int lane = backwards ? -across : across;
            for (int along = -reach; along <= reach; ++along) {
                const int at = backwards ? -along : along;
                const Cell cell = centre + (upright ? Cell{lane, at} : Cell{at, lane});
                if (!isInside(cell))
                    continue;
                reached.push_back(cell);
                if (takes(cell))
                    cells.push_back({cell, Millis(pace.start + pace.step * ++place)});
            }
        }
    }

    Cell randomCell() const {
        Random& random = world.play.random;
        const auto pick = [&random](int size) {
            // Below a size of 8 the two margins leave no room, and the pick is made from the whole
            // size. A size of 20 picks from 4 to 16.
            return size - randomEdge >= randomEdge ? random.whole(randomEdge, size - randomEdge) : random.upTo(size);
        };
        return {pick(map().width()), pick(map().height())};
    }

    // The delay counts the cells found, not the draws, so a failed draw leaves no pause:
    // harvestScatter's first cell comes at 60 + 30 = 90 ms, its sixteenth at 60 + 30 * 16 = 540.
    void scattered(const Scatter& scatter) {
        for (int draw = 0; draw < scatter.draws && static_cast<int>(cells.size()) < scatter.most; ++draw) {
            const Cell cell = randomCell();
            reached.push_back(cell);
            // A cell drawn twice counts once.
            if (takes(cell) && std::ranges::find(cells, cell, &SweepCell::cell) == cells.end())
                cells.push_back(
                    {cell, Millis(scatter.pace.start + scatter.pace.step * (static_cast<int>(cells.size()) + 1))});
        }
    }
};

} // namespace

// A name that no branch knows, or fixdir without a fixed direction, gives an empty plan.
SweepPlan sweep(const CropWorld& world, Cell cell, const CropPattern& pattern, SweepFor use) {
    Sweep sweep{world, use, {}, {}};
    const bool harvest = use == SweepFor::harvest;
    const std::string& name = pattern.name;
    if (name == "front")
        sweep.line(cell, pattern.direction, harvest ? lineHarvest : lineOther);
    else if (name == "fixdir") {
        if (pattern.fixed)
            sweep.line(cell, *pattern.fixed, harvest ? lineHarvest : lineOther);
    } else if (name == "4dir")
        for (const Direction way : {Direction::u, Direction::d, Direction::r, Direction::l})
            sweep.line(cell, way, lineOther);
    else if (name == "sqr")
        sweep.square(cell, pattern.direction, squareReach, nearSquare);
    else if (name == "sqrL")
        sweep.square(cell, pattern.direction, largeSquareReach, nearSquare);
    else if (name == "rnd_sqr")
        sweep.square(sweep.randomCell(), pattern.direction, squareReach, randomSquare);
    else if (name == "rnd_sg")
        sweep.scattered(harvest ? harvestScatter : plantingScatter);
    return {std::move(sweep.cells), std::move(sweep.reached)};
}

void genCrops(const CropWorld& world, Cell cell, const CropPattern& pattern) {
    for (const SweepCell& planted : sweep(world, cell, pattern, SweepFor::planting).cells) {
        // With no variants or one, max keeps the range at 0 to 0 and the id is `planted` itself;
        // with three, it goes up to planted + 2.
        const int id = world.tiles.planted + world.play.random.whole(0, std::max(world.tiles.plantedVariants, 1) - 1);
        // `world` is copied, but its references still lead to the same nCrops, layers and tiles,
        // which must outlive the timer.
        world.play.timeline.after(world.owner, planted.delay, [world, at = planted.cell, id] {
            // A level that has ended, cleared above all, grows nothing more.
            Sweep check{world, SweepFor::planting, {}, {}};
            if (world.play.isOver() || check.blocks(at))
                return;
            ++world.nCrops;
            world.play.tileEngine.setTile(at, world.layers.crops, id);
            world.play.taud.play("score");
        });
    }
}

void suckCrops(const CropWorld& world, Actor& harvester, Cell cell, const CropPattern& pattern) {
    const SweepPlan plan = sweep(world, cell, pattern, SweepFor::harvest);
    if (world.onReached)
        for (const Cell reached : plan.reached)
            world.onReached(reached);
    // The harvester goes along as a handle that is tested before use. If it is gone by then, only
    // the flying icon is dropped, and the crop is still harvested.
    for (const SweepCell& crop : plan.cells)
        world.play.timeline.after(world.owner, crop.delay, [world, at = crop.cell, to = handleOf(harvester)] {
            Sweep check{world, SweepFor::harvest, {}, {}};
            // Leaving here keeps nCrops from falling for a cell whose crop has gone since the plan
            // was made.
            if (!check.isCrop(at))
                return;
            Play& play = world.play;
            // The icon is taken from the tile's id, so it must be read before setTile replaces
            // that id.
            TileMap& map = play.tileEngine;
            if (world.iconOf && to)
                Cast(play, {.oType = CastStyle::popFollow,
                            .custom = world.iconOf(map.tileAt(at, world.layers.crops)),
                            .from = play.inCameraLayer(map.cellToScreen(at)) - Vec2{0, iconRise},
                            .to = play.inCameraLayer(*to),
                            .scl = flyingCrop});
            const HarvestTiles& tiles = world.tiles;
            const int left = tiles.harvestedVariants > 0 ? tiles.harvested + play.random.upTo(tiles.harvestedVariants)
                                                         : tiles.harvested;
            --world.nCrops;
            map.setTile(at, world.layers.crops, left);
            play.taud.playAny("swipe");
        });
}

} // namespace qdl
