/*
 * Plays a harvest level one decision at a time. Construction reads the fixed map once: walls,
 * springs, pipes, warps and the starting keys and gates. The play loop then takes a snapshot of
 * what moves or vanishes, searches it for a safe way to a crop or else to a key, and failing both
 * runs from a close intruder. Between looks it remembers just the player's last cell and the last
 * swipe. Cells count from 1.
 */
#include "support/harvest_bot.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>

namespace qdl {
namespace {

struct Turn {
    Cell step;
    drive::Swipe swipe;
};

/// How far an intruder may be from a warp's far end and still get there first: a warp takes a second.
constexpr int warpReach = 3;

// The order must match drive::swipeLetters, as headingOf() uses one index for both. It also
// settles ties: between equally short ways, the search takes the one that starts up, then down,
// left and right.
constexpr std::array<Turn, 4> turns{{
    {{0, -1}, drive::Swipe::up},
    {{0, 1}, drive::Swipe::down},
    {{-1, 0}, drive::Swipe::left},
    {{1, 0}, drive::Swipe::right},
}};

/// Power tiles that would take the player where it does not mean to go, or hold it.
bool isAvoided(std::string_view tile) {
    return tile == "force" || tile == "rotForce" || tile == "getWeb" || tile == "getWebbed" || tile == "getPoison";
}

/// Whether a pipe rule lets a mover through going `step`.
bool letsThrough(std::string_view pipe, Cell step) {
    if (pipe == "v")
        return step.x == 0;
    if (pipe == "h")
        return step.y == 0;
    // One-way pipes: anything but u, d and l is taken as right. A u pipe lets {0, -1} through and
    // refuses the other three steps.
    const Cell along = pipe == "u" ? Cell{0, -1} : pipe == "d" ? Cell{0, 1} : pipe == "l" ? Cell{-1, 0} : Cell{1, 0};
    return step == along;
}

/// The way that a walking sheep-family intruder goes, by its walk sequence ("mv" and a way); a step
/// under way may take it a cell on before the bot looks again.
std::optional<Cell> headingOf(const drive::SeenSprite& intruder) {
    const std::string_view sequence = intruder.sequence;
    if (sequence.size() != 3 || !sequence.starts_with("mv"))
        return std::nullopt;
    for (std::size_t way = 0; way < turns.size(); ++way)
        if (drive::swipeLetters[way] == sequence.back())
            return turns.at(way).step;
    return std::nullopt;
}

std::map<Cell, std::string> valuesOf(const drive::Cells& cells) {
    std::map<Cell, std::string> values;
    for (const auto& entry : cells.entries)
        values[entry.cell] = entry.value;
    return values;
}

} // namespace

// The count of games over is taken now, so that hasEnded() answers for this game alone; a bot
// serves one game.
HarvestBot::HarvestBot(drive::Driver& driver, HarvestLayout layout)
    : driver_(driver), layout_(layout), gamesOver_(driver.timesLogged("game_over")) {
    const int walls = layout.walls;
    const drive::Cells solid = driver.cells(walls, "solid");
    width_ = solid.width;
    height_ = solid.height;
    for (const auto& wall : solid.entries)
        if (wall.value != "friendly")
            stops_.insert(wall.cell);
    for (const auto& obstacle : driver.cells(walls, "obstacle").entries)
        if (obstacle.value == "getBlock" || obstacle.value == "getRock")
            stops_.insert(obstacle.cell);
    // Copied before the avoided tiles go in. landing() asks stops_, since a spring does throw the
    // player onto an arrow or poison tile; mayStep() asks walls_, which refuses such a leap.
    walls_ = stops_;
    for (const auto& tile : driver.cells(walls, "ptile").entries)
        if (isAvoided(tile.value))
            walls_.insert(tile.cell);
        else if (tile.value == "getJump")
            springs_.insert(tile.cell);
    pipes_ = valuesOf(driver.cells(walls, "pipe"));
    // The number of a warp within its pair is on another layer. A warp without one is left out and
    // walked over as plain ground.
    const auto numbers = valuesOf(driver.cells(layout.pairs, "subPair"));
    for (const auto& [cell, pair] : valuesOf(driver.cells(walls, "warpPair")))
        if (numbers.contains(cell))
            warps_[cell] = {pair, std::stoi(numbers.at(cell))};
    const auto pairs = valuesOf(driver.cells(walls, "pair"));
    for (const auto& key : driver.cells(walls, "pickup").entries)
        keyPairs_[key.cell] = pairs.at(key.cell);
    for (const auto& gate : driver.cells(walls, "obstacle").entries)
        if (gate.value == "getGate")
            gatePairs_[gate.cell] = pairs.at(gate.cell);
}

bool HarvestBot::isWall(Cell cell) const {
    return walls_.contains(cell) || cell.x < 1 || cell.y < 1 || cell.x > width_ || cell.y > height_;
}

bool HarvestBot::hasEnded() const {
    return driver_.timesLogged("game_over") > gamesOver_;
}

Cell HarvestBot::wrapped(Cell cell) const {
    if (!layout_.wraps)
        return cell;
    // In a width of 10, x = 0 gives (0 - 1 + 10) % 10 + 1 = 10, and x = 11 gives 1. Adding the
    // size keeps the remainder from going negative.
    return {(cell.x - 1 + width_) % width_ + 1, (cell.y - 1 + height_) % height_ + 1};
}

Cell HarvestBot::landing(const Sight& sight, Cell from, Cell step) const {
    const Cell far = from + step * 2;
    const bool isInside = far.x >= 1 && far.y >= 1 && far.x <= width_ && far.y <= height_;
    const auto gate = sight.gates.find(far);
    const bool isShut = gate != sight.gates.end() && !sight.keysHeld.contains(gate->second);
    // Without a spring, or with no free cell beyond, the step is a plain one. The far cell is not
    // wrapped, so no leap crosses the map's edge.
    if (!springs_.contains(from) || !isInside || stops_.contains(far) || isShut)
        return wrapped(from + step);
    return far;
}

Cell HarvestBot::arrival(Cell cell) const {
    const auto warp = warps_.find(cell);
    if (warp == warps_.end())
        return cell;
    const auto& [pair, number] = warp->second;
    // The last warp of a pair leads back to number 1: from 2 of 2 there is no 3, so the way ends
    // on 1.
    Cell first = cell;
    std::optional<Cell> next;
    for (const auto& [other, place] : warps_) {
        if (place.first != pair)
            continue;
        if (place.second == 1)
            first = other;
        if (place.second == number + 1)
            next = other;
    }
    return next.value_or(first);
}

int HarvestBot::nearestIntruder(const Sight& sight, Cell cell) const {
    // The way around may be shorter: in a width of 10, columns 1 and 10 are 9 apart straight but
    // 10 - 9 = 1 around.
    const auto gap = [this](int from, int to, int size) {
        const int straight = std::abs(from - to);
        return layout_.wraps ? std::min(straight, size - straight) : straight;
    };
    int nearest = std::numeric_limits<int>::max();
    for (const Cell intruder : sight.intruders)
        nearest = std::min(nearest, gap(intruder.x, cell.x, width_) + gap(intruder.y, cell.y, height_));
    return nearest;
}

bool HarvestBot::mayStep(const Sight& sight, Cell from, Cell to, Cell step) const {
    if (isWall(to) || sight.danger.contains(to))
        return false;
    // The far end is judged by distance, as intruders walk on during the passage. An empty danger
    // set turns this check off too, which flee() relies on.
    if (const Cell end = arrival(to); end != to && !sight.danger.empty() && nearestIntruder(sight, end) <= warpReach)
        return false;
    if (const auto gate = sight.gates.find(to);
        gate != sight.gates.end() && sight.keysHeld.contains(gate->second) == false)
        return false;
    for (const Cell cell : {from, to})
        if (const auto pipe = pipes_.find(cell); pipe != pipes_.end() && !letsThrough(pipe->second, step))
            return false;
    return true;
}

HarvestBot::Sight HarvestBot::look() const {
    Sight sight;
    const auto players = driver_.sprites("player");
    if (players.empty())
        return sight;
    sight.isSeen = true;
    sight.player = players.front().cell;
    sight.isMoving = players.front().isMoving;
    for (const auto& crop : driver_.cells(layout_.crops, "crop").entries)
        sight.crops.insert(crop.cell);
    for (const auto& intruder : driver_.sprites("intruder")) {
        sight.intruders.push_back(intruder.cell);
        // An intruder at 5, 5 walking right reaches 6, 5, so with the neighbours the danger
        // extends to 7, 5.
        std::vector<Cell> reach{intruder.cell};
        if (const auto ahead = headingOf(intruder); ahead && intruder.isMoving)
            reach.push_back(wrapped(intruder.cell + *ahead));
        for (const Cell cell : reach) {
            sight.danger.insert(cell);
            for (const Turn& way : turns)
                sight.danger.insert(wrapped(cell + way.step));
        }
        for (const Turn& way : turns) { // A striker lunges at what it sees in line.
            Cell cell = intruder.cell;
            for (int step = 0; step < layout_.strikeReach; ++step) {
                cell = wrapped(cell + way.step);
                if (isWall(cell))
                    break;
                sight.danger.insert(cell);
            }
        }
    }
    const auto keys = valuesOf(driver_.cells(layout_.walls, "pickup"));
    const auto pairs = valuesOf(driver_.cells(layout_.walls, "pair"));
    // Keys held are worked out from what has gone: two keys of a pair taken and one gate opened
    // leave one. The keys must be counted before the gates are taken off.
    for (const auto& [cell, pair] : keyPairs_)
        if (keys.contains(cell))
            sight.keys.insert(cell);
        else
            ++sight.keysHeld[pair];
    // A pair whose keys are used up is erased, because the other methods ask just whether it is
    // present, not how many remain.
    for (const auto& [cell, pair] : gatePairs_) {
        if (pairs.contains(cell))
            sight.gates[cell] = pair;
        else if (--sight.keysHeld[pair] <= 0)
            sight.keysHeld.erase(pair);
    }
    return sight;
}

/// The first step of the shortest safe way to a crop, or else to a key; any safe step off a crop underfoot.
std::optional<drive::Swipe> HarvestBot::chooseWay(const Sight& sight, bool forKeys) const {
    const std::set<Cell>& goals = forKeys ? sight.keys : sight.crops;
    // The search marks its start as seen and so would never return it as a goal; a crop underfoot
    // needs a case of its own.
    if (layout_.eatsOnLeaving && goals.contains(sight.player) && !sight.isMoving)
        for (const Turn& way : turns)
            if (mayStep(sight, sight.player, landing(sight, sight.player, way.step), way.step))
                return way.swipe;
    std::map<Cell, drive::Swipe> firstStep;
    std::deque<Cell> open{sight.player};
    std::set<Cell> seen{sight.player};
    // Breadth-first with every step counting the same, so the first goal met is a nearest one.
    // Each cell is entered once, which ends the search even where warps lead in circles.
    for (; !open.empty(); open.pop_front()) {
        const Cell from = open.front();
        for (const Turn& way : turns) {
            const Cell next = landing(sight, from, way.step);
            if (!mayStep(sight, from, next, way.step) || !seen.insert(next).second)
                continue;
            firstStep[next] = from == sight.player ? way.swipe : firstStep.at(from);
            if (goals.contains(next))
                return firstStep.at(next);
            const Cell landing = arrival(next);
            if (landing != next && seen.insert(landing).second)
                firstStep[landing] = firstStep.at(next);
            open.push_back(landing);
        }
    }
    return forKeys ? std::nullopt : chooseWay(sight, true);
}

/// With no safe way anywhere, the step that leads farthest from the nearest intruder, if one is close.
std::optional<drive::Swipe> HarvestBot::flee(const Sight& sight) const {
    const auto distance = [&](Cell cell) { return nearestIntruder(sight, cell); };
    constexpr int close = 3;
    if (distance(sight.player) > close)
        return std::nullopt;
    std::optional<drive::Swipe> best;
    // A step has to gain distance on this; where none does, the bot stays put.
    int farthest = distance(sight.player);
    for (const Turn& way : turns) {
        const Cell step = landing(sight, sight.player, way.step);
        const Cell next = arrival(step);
        // On a copy without danger, mayStep() still respects walls, gates and pipes, but allows
        // cells next to an intruder, which may be the only way out.
        Sight open = sight;
        open.danger.clear();
        if (mayStep(open, sight.player, step, way.step) && distance(next) > farthest) {
            farthest = distance(next);
            best = way.swipe;
        }
    }
    return best;
}

/// The player's cell changes half-way through a step, and a swipe then turns the next one.
bool HarvestBot::harvest(Millis limit) {
    const long lastFrame = driver_.frame() + static_cast<long>(limit / frameTime);
    Cell last{-1, -1};
    while (driver_.frame() < lastFrame) {
        if (hasEnded() || driver_.canTap("next"))
            break;
        const Sight sight = look();
        if (!sight.isSeen) { // Gone down a warp.
            driver_.frames(1);
            continue;
        }
        if (sight.crops.empty())
            break;
        // Between cells nothing new is decided, but a standing player is reconsidered on every
        // look, as danger may have passed.
        if (sight.player != last || !sight.isMoving) {
            last = sight.player;
            auto way = chooseWay(sight, false);
            if (!way)
                way = flee(sight);
            // A moving player keeps its way without a new swipe; a standing one needs it even for
            // the same way.
            if (way && (way != heading_ || !sight.isMoving)) {
                heading_ = way;
                driver_.swipe(*way);
                continue;
            }
        }
        driver_.frames(1);
    }
    // A game over counts as a catch only while crops remain. A run that the limit stops with crops
    // left returns false as well.
    const bool isCaught = hasEnded() && !driver_.cells(layout_.crops, "crop").entries.empty();
    driver_.frames(2);
    return !isCaught && driver_.sprites("player").size() == 1 && driver_.cells(layout_.crops, "crop").entries.empty();
}

} // namespace qdl
