#pragma once

#include "drive/driver.hpp"

#include <optional>
#include <set>
#include <vector>

namespace qdl {

/// Plays a harvest level by what the driver shows: the walls, the crops, the rabbit and the intruders. It walks to
/// the nearest crop by a way that keeps a cell between it and every intruder, and waits where there is none.
class HarvestBot {
public:
    /// Play must have started.
    explicit HarvestBot(drive::Driver& driver);

    /// Plays until no crop is left or the rabbit is caught. Returns whether the level was cleared.
    bool harvest(Millis limit = 180s);

private:
    struct Sight {
        Cell rabbit;
        bool isMoving = false;
        std::set<Cell> crops;
        std::set<Cell> danger; ///< Intruders and the cells next to them.
    };

    Sight look() const;
    std::optional<drive::Swipe> chooseWay(const Sight& sight) const;
    bool isWall(Cell cell) const;

    drive::Driver& driver_;
    std::set<Cell> walls_;
    int width_ = 0;
    int height_ = 0;
    std::optional<drive::Swipe> heading_;
};

} // namespace qdl
