/*
 * Steers the sheep cell by cell through the driver. A step lets the move under way finish, marks
 * where wolves may be met, weighs the columns ahead and flicks right or into a neighbouring lane.
 * The plan is made afresh from the live map each time, so no decision carries over to the next
 * step.
 */
#include "play/lane_bot.hpp"

#include "modes/lanes/course.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

constexpr int laneWallLayer = 3;
constexpr int sight = 9; ///< Columns: as many as the narrowest screen shows ahead.
constexpr int rows = 15;
// Far below what wolves can add up to: ten columns of them come to only -1000.
constexpr double blocked = -1e6;
constexpr double wolfWorth = -100;
constexpr double laneChangeWorth = -0.1;

} // namespace

LaneBot::LaneBot(drive::Driver& driver)
    : driver_(driver), map_(driver.map()), sheep_(handleOf(currentPlay(driver).player())) {
    flick(driver_, {1, 0});
}

bool LaneBot::step() {
    const Play& play = currentPlay(driver_);
    driver_.frames(1);
    // A sheep still moving after five seconds also ends the run, so run() cannot hang on it.
    if (!driver_.runUntil([&] { return !sheep_->isMoving() || play.isOver(); }, 5s) || play.isOver())
        return false;
    const int change = bestLaneChange();
    flick(driver_, change == 0 ? Vec2{1, 0} : Vec2{0, static_cast<double>(change)});
    return true;
}

void LaneBot::run(int limit) {
    while (limit > 0 && step())
        --limit;
}

/// Works back from the furthest column in sight, keeping what the best way on from each lane is worth.
int LaneBot::bestLaneChange() const {
    const std::set<Cell> dangers = wolfGround();
    std::array<double, rows> onward{};
    std::array<int, rows> changes{};
    for (int x = sheep_->locX + sight; x >= sheep_->locX; --x) {
        std::array<double, rows> worths{};
        for (int y = lanes.first; y <= lanes.last; ++y) {
            worths.at(y) = 2 * blocked;
            // Its own lane comes first and only a better worth replaces it, so a tie keeps the
            // lane. Grass one lane aside gives -0.1 + 1 = 0.9 and beats bare ground at 0.
            for (const int lane : {y, std::max(y - 1, lanes.first), std::min(y + 1, lanes.last)}) {
                const double cost = lane == y ? 0 : isWall({x, lane}) ? blocked : laneChangeWorth;
                const double worth = cost + worthOf({x + 1, lane}, dangers) + onward.at(lane);
                if (worth > worths.at(y)) {
                    worths.at(y) = worth;
                    changes.at(y) = lane - y;
                }
            }
        }
        onward = worths;
    }
    return changes.at(std::clamp(sheep_->locY, lanes.first, lanes.last));
}

/// The cells on which the sheep could meet a wolf. Columns count on from the sheep's, past the seam.
std::set<Cell> LaneBot::wolfGround() const {
    std::set<Cell> cells;
    for (const auto& wolf : map_->sprites()) {
        if (!wolf || wolf->name != "wlf")
            continue;
        const int distance = map_->grid().offset(sheep_->cell(), wolf->cell()).x;
        // A wolf that is playing may be met from about halfway on: at distance 8 it marks the
        // cells 3 to 8 ahead, at rest only the 8th.
        const int nearest = wolf->isPlaying() ? distance / 2 - 1 : distance;
        for (int ahead = nearest; ahead <= distance; ++ahead)
            cells.insert({sheep_->locX + ahead, wolf->locY});
    }
    return cells;
}

double LaneBot::worthOf(Cell cell, const std::set<Cell>& dangers) const {
    if (isWall(cell))
        return blocked;
    return dangers.contains(cell) ? wolfWorth : map_->has(cell, laneWallLayer, "grass") ? 1 : 0;
}

bool LaneBot::isWall(Cell cell) const {
    return map_->has(cell, laneWallLayer, "solid");
}

} // namespace qdl
