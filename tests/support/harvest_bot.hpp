#pragma once

#include "drive/driver.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qdl {

/// Where a family's harvest shows what the bot looks at.
struct HarvestLayout {
    int walls = 2;
    int crops = 4;
    int pairs = 9;
    bool wraps = false;         ///< Both ways.
    bool eatsOnLeaving = false; ///< A crop is eaten as the player steps off it, so one underfoot is still to eat.
    int strikeReach = 0;        ///< Cells in line with an intruder that the bot keeps off, besides those next to it.
};

inline constexpr HarvestLayout rabbitLayout;
inline constexpr HarvestLayout sheepLayout{.walls = 3, .crops = 3, .pairs = 9, .wraps = true, .eatsOnLeaving = true};

/// Plays a harvest level by what the driver shows: the walls, the crops, the player and the intruders. It walks to
/// the nearest crop by a way that keeps a cell between it and every intruder, and waits where there is none. It
/// fetches a key for a gate that stands in its way, goes through warps and bridges the way they lead, leaps where a
/// spring throws it, and keeps off arrows, webs and poison.
class HarvestBot {
public:
    /// Play must have started.
    explicit HarvestBot(drive::Driver& driver, HarvestLayout layout = rabbitLayout);

    /// Plays until no crop is left or the player is caught. Returns whether every crop was eaten.
    bool harvest(Millis limit = 180s);

private:
    struct Sight {
        bool isSeen = false;
        Cell player;
        bool isMoving = false;
        std::set<Cell> crops;
        std::vector<Cell> intruders;
        std::set<Cell> danger; ///< Intruders and the cells next to them.
        std::set<Cell> keys;
        std::map<Cell, std::string> gates; ///< By pair.
        std::map<std::string, int> keysHeld;
    };

    Sight look() const;
    std::optional<drive::Swipe> chooseWay(const Sight& sight, bool forKeys) const;
    std::optional<drive::Swipe> flee(const Sight& sight) const;
    bool isWall(Cell cell) const;
    /// Whether this game is over; the driver may have played others before.
    bool hasEnded() const;
    /// The cell itself, or on a map that wraps, the one that it stands for.
    Cell wrapped(Cell cell) const;
    /// Steps from `cell` to the nearest intruder, across the edges of a map that wraps.
    int nearestIntruder(const Sight& sight, Cell cell) const;
    bool mayStep(const Sight& sight, Cell from, Cell to, Cell step) const;
    /// Where a step onto `cell` ends: on the next warp of its pair, if it is one.
    Cell arrival(Cell cell) const;
    /// Where a step from `from` goes: a spring throws the rabbit over the next cell, unless it cannot land beyond.
    Cell landing(const Sight& sight, Cell from, Cell step) const;

    drive::Driver& driver_;
    HarvestLayout layout_;
    int gamesOver_ = 0; ///< Before this one.
    std::set<Cell> walls_;
    std::set<Cell> stops_; ///< The walls that the rabbit cannot step onto; the others it can, to its cost.
    std::set<Cell> springs_;
    std::map<Cell, std::string> pipes_;
    std::map<Cell, std::pair<std::string, int>> warps_; ///< Pair and number.
    std::map<Cell, std::string> keyPairs_;              ///< Of every key at the start.
    std::map<Cell, std::string> gatePairs_;             ///< Of every gate at the start.
    int width_ = 0;
    int height_ = 0;
    std::optional<drive::Swipe> heading_;
};

} // namespace qdl
