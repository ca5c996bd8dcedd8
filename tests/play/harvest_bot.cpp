/*
 * Steers the rabbit by planning again and again from what the driver shows. The constructor reads
 * the walls once; the harvest loop then takes fresh looks, searches breadth-first for the nearest
 * reachable crop and swipes just the first step towards it. Where no way is found it sends nothing
 * and lets a frame pass.
 */
#include "play/harvest_bot.hpp"

#include <array>
#include <deque>
#include <map>

namespace qdl {
namespace {

struct Turn {
    Cell step;
    drive::Swipe swipe;
};

constexpr std::array<Turn, 4> turns{{
    {{0, -1}, drive::Swipe::up},
    {{0, 1}, drive::Swipe::down},
    {{-1, 0}, drive::Swipe::left},
    {{1, 0}, drive::Swipe::right},
}};

constexpr int hedgeLayer = 2;
constexpr int cropsLayer = 4;

} // namespace

HarvestBot::HarvestBot(drive::Driver& driver) : driver_(driver) {
    const drive::Cells solid = driver.cells(hedgeLayer, "solid");
    width_ = solid.width;
    height_ = solid.height;
    for (const auto& wall : solid.entries)
        if (wall.value != "friendly")
            walls_.insert(wall.cell);
}

bool HarvestBot::isWall(Cell cell) const {
    return walls_.contains(cell) || cell.x < 1 || cell.y < 1 || cell.x > width_ || cell.y > height_;
}

HarvestBot::Sight HarvestBot::look() const {
    Sight sight;
    const auto rabbits = driver_.sprites("player");
    if (rabbits.empty())
        return sight;
    sight.rabbit = rabbits.front().cell;
    sight.isMoving = rabbits.front().isMoving;
    for (const auto& crop : driver_.cells(cropsLayer, "crop").entries)
        sight.crops.insert(crop.cell);
    for (const auto& intruder : driver_.sprites("intruder")) {
        // An intruder at (5, 5) also blocks (5, 4), (5, 6), (4, 5) and (6, 5), but no diagonal
        // cell.
        sight.danger.insert(intruder.cell);
        for (const Turn& way : turns)
            sight.danger.insert(intruder.cell + way.step);
    }
    return sight;
}

/// The first step of the shortest safe way to a crop.
std::optional<drive::Swipe> HarvestBot::chooseWay(const Sight& sight) const {
    std::map<Cell, drive::Swipe> firstStep;
    std::deque<Cell> open{sight.rabbit};
    std::set<Cell> seen{sight.rabbit};
    for (; !open.empty(); open.pop_front()) {
        const Cell from = open.front();
        for (const Turn& way : turns) {
            const Cell next = from + way.step;
            // The start cell is not tested for danger, so a rabbit already next to an intruder can
            // still look for a way out.
            if (isWall(next) || sight.danger.contains(next) || !seen.insert(next).second)
                continue;
            // Cells further on inherit the swipe that left the rabbit's cell: for a crop reached
            // by right, right, up, the answer is right.
            firstStep[next] = from == sight.rabbit ? way.swipe : firstStep.at(from);
            if (sight.crops.contains(next))
                return firstStep.at(next);
            open.push_back(next);
        }
    }
    return std::nullopt;
}

/// The rabbit's cell changes half-way through a step, and a swipe then turns the next one.
bool HarvestBot::harvest(Millis limit) {
    const long lastFrame = driver_.frame() + static_cast<long>(limit / frameTime);
    Cell last{-1, -1};
    while (driver_.frame() < lastFrame) {
        if (driver_.timesLogged("game_over") > 0 || driver_.canTap("next"))
            break;
        const Sight sight = look();
        if (sight.crops.empty())
            break;
        // Plans once per cell while the rabbit moves, but every round while it stands, since a way
        // may open when the intruders move on.
        if (sight.rabbit != last || !sight.isMoving) {
            last = sight.rabbit;
            const auto way = chooseWay(sight);
            if (way && (way != heading_ || !sight.isMoving)) {
                heading_ = way;
                driver_.swipe(*way);
                continue;
            }
        }
        driver_.frames(1);
    }
    driver_.frames(2);
    // A look without a rabbit has no crops either, and the time may have run out, so leaving the
    // loop does not yet prove a clear.
    return driver_.timesLogged("game_over") == 0 && driver_.sprites("player").size() == 1 &&
           driver_.cells(cropsLayer, "crop").entries.empty();
}

} // namespace qdl
