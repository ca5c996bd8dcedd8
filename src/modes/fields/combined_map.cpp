/*
 * Builds a field from numbered maps and lists the cells on it that are free. Each lay function
 * works out a table for 64 level slots, logs it whole, and then lays the single entry that belongs
 * to the chosen level, using the strides of the chosen tile set's world. openCells looks at the
 * walls and sprites layers as they stand when it is called, so it has to come after the laying.
 */
#include "modes/fields/combined_map.hpp"

#include "framework/maps/map_paths.hpp"
#include "gameplay/map/areas.hpp"
#include "gameplay/map/level_lists.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/tile_checks.hpp"
#include "platform/base/error.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

constexpr int levelsOfTheme = 64;
constexpr int baseMaps = 8;
constexpr int areaMaps = 64;
// In reading order: top left, top right, bottom left, bottom right. The index is shared with the
// `Quarters` of a combo, so reordering these would move areas to other corners.
constexpr std::array<Cell, 4> quarterCorners{{{0, 0}, {16, 0}, {0, 10}, {16, 10}}};

/// How a theme's levels run through the maps, so that no two levels are alike.
struct ThemeRow {
    Stride base;
    std::array<Stride, 4> areas;
};

constexpr std::array<ThemeRow, 4> themes{{
    {{1, +1}, {{{1, +1}, {2, -3}, {3, +5}, {4, -7}}}},
    {{5, -1}, {{{2, -4}, {1, -4}, {7, -4}, {8, -4}}}},
    {{1, +3}, {{{35, -9}, {36, -13}, {34, +1}, {33, +5}}}},
    {{5, -3}, {{{36, +9}, {35, +13}, {33, -1}, {34, -5}}}},
}};

const ThemeRow& chosenTheme(const Play& play) {
    // Worlds count from 1 and rows from 0; a world outside 1 to 4 makes `at` throw.
    return themes.at(play.request.tileSet.world - 1);
}

/// The level's place within its theme, from 0.
int chosenSlot(const Play& play) {
    // Level 1 gives slot 0 and level 64 gives slot 63; level 65 wraps round to slot 0, which keeps
    // the lookups inside tables of 64 entries.
    return modulo(play.request.levelInTheme - 1, levelsOfTheme);
}

void printBases(const EventLog& log, const std::vector<int>& bases) {
    for (std::size_t slot = 0; slot < bases.size(); ++slot)
        log.print(fmt::format("Map{} Base: {}", slot + 1, bases[slot]));
}

void printCombos(const EventLog& log, const std::vector<Quarters>& combos) {
    for (std::size_t slot = 0; slot < combos.size(); ++slot)
        for (std::size_t quarter = 0; quarter < quarterCorners.size(); ++quarter)
            log.print(fmt::format("{} t_iarea {}: {}", slot + 1, quarter + 1, combos[slot].at(quarter)));
}

} // namespace

void layBaseMap(Play& play) {
    GameModel& GM = play.GM;
    const auto MapBase = setMapBase(levelsOfTheme, baseMaps, chosenTheme(play).base);
    printBases(play.context.log, MapBase);
    GM.indexBaseMap = MapBase.at(chosenSlot(play));
    play.tileEngine.append(mapBeside(play.request, play.request.mode, GM.indexBaseMap), {1, 1});
}

void layAreas(Play& play, Cell corner) {
    const auto MapCombo = genMapCombo(levelsOfTheme, areaMaps, chosenTheme(play).areas);
    printCombos(play.context.log, MapCombo);
    const Quarters& areas = MapCombo.at(chosenSlot(play));
    for (std::size_t quarter = 0; quarter < areas.size(); ++quarter)
        appendArea(play, areas.at(quarter), corner + quarterCorners.at(quarter));
}

std::vector<Cell> openCells(const Play& play, const CellRect& area) {
    const LayerList layers{play.layers.walls, play.layers.sprites};
    std::vector<Cell> cells = area.cells();
    std::erase_if(cells, [&](Cell cell) { return checkProp(play.tileEngine, cell, layers); });
    // Callers pick at random from the result, so an empty list is refused here.
    if (cells.empty())
        throw Error("the map is all walls");
    return cells;
}

} // namespace qdl
