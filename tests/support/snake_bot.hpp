#pragma once

#include "drive/driver.hpp"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qdl {

/// Plays the snake mode by what the driver shows: the walls, the head, and which sheep are asleep.
class SnakeBot {
public:
    /// The tutorial layer must be closed.
    explicit SnakeBot(drive::Driver& driver);

    /// Gathers `goal` sheep and then takes its hands off, or gives up when it is shut in.
    void gather(int goal);
    int gathered() const;

private:
    /// The cells of the head and its followers, and the one behind them that the last is still leaving.
    using Body = std::deque<Cell>;
    using Path = std::vector<Cell>;

    Cell head() const;
    std::set<Cell> sleepingSheep() const;
    std::optional<Cell> chooseStep() const;
    Path shortestPath(const Body& body, const std::set<Cell>& goals) const;
    bool canFollowTail(const Body& body) const;
    void turn(Cell step);

    drive::Driver& driver_;
    std::set<Cell> walls_;
    std::deque<Cell> visited_; ///< Newest first.
    Cell heading_;
};

} // namespace qdl
