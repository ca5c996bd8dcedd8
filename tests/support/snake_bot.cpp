#include "support/snake_bot.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace qdl {
namespace {

struct Way {
    Cell step;
    drive::Swipe swipe;
};

constexpr std::array<Way, 4> ways{{
    {{0, -1}, drive::Swipe::up},
    {{0, 1}, drive::Swipe::down},
    {{-1, 0}, drive::Swipe::left},
    {{1, 0}, drive::Swipe::right},
}};

constexpr int wallLayer = 3;
constexpr int stepLimit = 3000; ///< In case the last loose sheep has landed on a wall.

/// The body after the head has walked `path`, longer by the sheep on it.
std::deque<Cell> advanced(std::deque<Cell> body, const std::vector<Cell>& path, const std::set<Cell>& sheep) {
    for (const Cell cell : path) {
        body.push_front(cell);
        if (!sheep.contains(cell))
            body.pop_back();
    }
    return body;
}

bool blocks(const std::deque<Cell>& body, Cell cell, int stepsFromNow) {
    const auto place = std::ranges::find(body, cell) - body.begin();
    return place + stepsFromNow < std::ssize(body);
}

} // namespace

SnakeBot::SnakeBot(drive::Driver& driver) : driver_(driver) {
    for (const auto& wall : driver.cells(wallLayer, "solid").entries)
        walls_.insert(wall.cell);
}

/// The head's cell changes half-way through a step, which leaves time to swipe before the next.
void SnakeBot::gather(int goal) {
    for (int steps = 0; gathered() < goal && steps < stepLimit; ++steps) {
        visited_.push_front(head());
        const auto next = chooseStep();
        if (!next)
            return;
        turn(*next - head());
        if (!driver_.runUntil([this] { return head() != visited_.front(); }, 1s))
            return;
        driver_.frames(1); // For a sheep on this cell to be caught, and the next to appear.
    }
}

/// There are always three loose sheep.
int SnakeBot::gathered() const {
    return static_cast<int>(driver_.sprites("sheep").size()) - 3;
}

Cell SnakeBot::head() const {
    return driver_.sprites("player").at(0).cell;
}

std::set<Cell> SnakeBot::sleepingSheep() const {
    std::set<Cell> cells;
    for (const auto& sheep : driver_.sprites("sheep"))
        if (sheep.sequence.starts_with("sl") && sheep.cell != visited_.front())
            cells.insert(sheep.cell);
    return cells;
}

/// Goes for the nearest sheep if it can follow its own tail from there; else it takes the longest way to its tail.
std::optional<Cell> SnakeBot::chooseStep() const {
    Body body = visited_;
    body.resize(gathered() + 2, visited_.back());
    const std::set<Cell> sheep = sleepingSheep();
    if (const Path path = shortestPath(body, sheep); !path.empty() && canFollowTail(advanced(body, path, sheep)))
        return path.front();

    std::map<std::size_t, Cell> byRoom;
    for (const Way& way : ways)
        if (const Cell next = body.front() + way.step; !walls_.contains(next) && !blocks(body, next, 1)) {
            const Body moved = advanced(body, {next}, sheep);
            byRoom.emplace(shortestPath(moved, {moved.back()}).size(), next);
        }
    return byRoom.empty() ? std::nullopt : std::optional(byRoom.rbegin()->second);
}

/// Without the head's own cell; empty when there is none. It may lead over cells that the chain has left by then.
SnakeBot::Path SnakeBot::shortestPath(const Body& body, const std::set<Cell>& goals) const {
    std::set<Cell> seen{body.front()};
    for (std::deque<Path> open{Path{}}; !open.empty(); open.pop_front())
        for (const Way& way : ways) {
            Path path = open.front();
            const Cell next = (path.empty() ? body.front() : path.back()) + way.step;
            path.push_back(next);
            if (walls_.contains(next) || blocks(body, next, static_cast<int>(path.size())) || !seen.insert(next).second)
                continue;
            if (goals.contains(next))
                return path;
            open.push_back(std::move(path));
        }
    return {};
}

bool SnakeBot::canFollowTail(const Body& body) const {
    return !shortestPath(body, {body.back()}).empty();
}

void SnakeBot::turn(Cell step) {
    if (std::exchange(heading_, step) == step)
        return;
    const Way& way = *std::ranges::find(ways, step, &Way::step);
    driver_.swipe(way.swipe);
}

} // namespace qdl
