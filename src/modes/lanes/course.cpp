#include "modes/lanes/course.hpp"

#include "framework/random_tables.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/map/areas.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// The areas from `first` to `last`.
struct AreaRun {
    int first = 1;
    int last = 0;
};

constexpr int levels = 8;
constexpr std::array<AreaRun, levels> runningLevels{
    {{1, 8}, {9, 16}, {17, 24}, {25, 32}, {5, 12}, {13, 20}, {21, 28}, {25, 32}}};

struct RacingLevel {
    AreaRun opening;
    AreaRun closing;
};

constexpr std::array<RacingLevel, levels> racingLevels{{
    {{1, 16}},
    {{17, 32}},
    {{5, 20}},
    {{21, 32}, {1, 4}},
    {{9, 24}},
    {{25, 32}, {1, 8}},
    {{29, 32}, {1, 12}},
    {{13, 28}},
}};

constexpr CellSpan dressedRows{2, 13};
constexpr int spectators = 4;
constexpr int spectatorColumns = 12;
constexpr int unseenRows = 3;     ///< At the top and at the bottom of the map.
constexpr Vec2 lookAhead{160, 0}; ///< From the player to the middle of the screen, in level points.

int chosenSlot(const Play& play) {
    return modulo(play.GM.indexMap - 1, levels);
}

std::vector<int> shuffledAreas(Play& play, AreaRun run) {
    return randomTable(play.random, run.last - run.first + 1, run.first, run.last);
}

void placeSpectators(Play& play) {
    int set = 0;
    for (const int column : randomTable(play.random, spectators, spectatorColumns))
        genMapObject(play, ObjectKind::kdrGuest, {column, lanes.last}, {.set = ++set});
}

} // namespace

std::vector<int> sceneryAreas(Play& play) {
    return shuffledAreas(play, runningLevels.front());
}

std::vector<int> runningAreas(Play& play) {
    return shuffledAreas(play, runningLevels.at(chosenSlot(play)));
}

std::vector<int> racingAreas(Play& play) {
    const RacingLevel& level = racingLevels.at(chosenSlot(play));
    std::vector<int> areas = shuffledAreas(play, level.opening);
    std::ranges::copy(shuffledAreas(play, level.closing), std::back_inserter(areas));
    return areas;
}

void laySections(Play& play, std::span<const int> areas) {
    const int MapSection = play.tileEngine.width() / MapSectionSize;
    for (int section = startColumns / MapSectionSize; section < MapSection; ++section)
        appendArea(play, areas[(section - 1) % areas.size()], {1 + MapSectionSize * section, 1},
                   {.mode = ModeCode::Ytiv});
}

void dressCourse(Play& play, double doodadChance, int columns) {
    genDoodads(play, doodadChance,
               {.area = CellRect{{1, dressedRows.first}, {columns, dressedRows.last}}, .keepKey = "logo"});
}

Actor& placeRunner(Play& play, int column) {
    Actor& runner = *genMapObject(play, ObjectKind::player, {column, startLane}, mainCharacter(play));
    runner.setSequence(play.sequences.walk(Direction::r));
    runner.p.dirFacing = Direction::r;
    placeSpectators(play);
    return runner;
}

void watchRunner(Play& play, double blockSize) {
    Camera& camera = play.tileEngine.camera();
    camera.setBlockSize(blockSize);
    camera.constrain({.rows = CellSpan{1 + unseenRows, play.tileEngine.height() - unseenRows}});
    camera.placeOn(play.player().cell());
    camera.follow(handleOf(play.player()), lookAhead);
}

} // namespace qdl
