/*
 * Turns the requested level into a shuffled list of areas, lays such a list out as the sections of
 * a strip, and puts doodads, guests and the runner on it. Running and racing each have a table of
 * area ranges, read by the same slot. The view follows the player, so placeRunner comes before
 * watchRunner.
 */
#include "modes/lanes/course.hpp"

#include "framework/util/random_tables.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/guests.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// The areas from `first` to `last`.
struct AreaRun {
    // By default a run is empty, as 0 - 1 + 1 gives 0 areas. A racing level without a closing run
    // relies on this.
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
constexpr CellSpan guestColumns{1, 12};
constexpr double lookAhead = 160; ///< From the player to the middle of the screen, in level points.

int chosenSlot(const Play& play) {
    // Levels count from 1 and the table from 0. After the eighth they start over: level 9 gets
    // slot 0 again.
    return modulo(play.request.levelInTheme - 1, levels);
}

std::vector<int> shuffledAreas(Play& play, AreaRun run) {
    return randomTable(play.random, run.last - run.first + 1, run.first, run.last);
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
    // Each run is shuffled by itself, so on the fourth level areas 21 to 32 all come before 1 to
    // 4.
    std::vector<int> areas = shuffledAreas(play, level.opening);
    std::ranges::copy(shuffledAreas(play, level.closing), std::back_inserter(areas));
    return areas;
}

void laySections(Play& play, std::span<const int> areas) {
    // The areas repeat when they run out: with 16 of them, section 17 takes the first again. There
    // must be at least one, as their number is the divisor.
    layStrip(play, [areas](int section) { return areas[(section - 1) % areas.size()]; }, {.mode = ModeCode::Ytiv});
}

void dressCourse(Play& play, double doodadChance, int columns) {
    genDoodads(play, doodadChance,
               {.area = CellRect{{1, dressedRows.first}, {columns, dressedRows.last}}, .keepKey = "logo"});
}

Actor& placeRunner(Play& play, int column) {
    Actor& runner = *genMapObject(play, kinds::player, {column, startLane}, mainCharacter(play));
    runner.setSequence(play.sequences.walk(Direction::r));
    runner.p.dirFacing = Direction::r;
    lineUpGuests(play, lanes.last, guestColumns);
    return runner;
}

void watchRunner(Play& play, const CourseLook& look) {
    watchStrip(play, play.player(), {.blockSize = look.blockSize, .lookAhead = lookAhead});
}

} // namespace qdl
