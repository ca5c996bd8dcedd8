#pragma once

#include "core/codes.hpp"
#include "modes/punching/kinds.hpp"

#include <optional>
#include <vector>

namespace qdl {
class Console;
class Random;
} // namespace qdl

namespace qdl::punch {

/// A hole of the current wave.
struct Room {
    Cell cell;
    int rmIndex = 0; ///< Its place among the rooms, from 1.
};

struct Spawn {
    Room room;
    Kind pattern = Kind::plain;
};

/// Decides what rises next, and where.
class Spawner {
public:
    Spawner(Random& random, const Console& console) : random_(random), console_(console) {}

    bool pauseExporting = false; ///< Holds every spawn back in the queue.

    /// Adds the newcomers of `tier` to the mix; tier 0 empties the mix and the queue. Only punching has tiers.
    void genData(ModeCode mode, int tier);
    /// Queues `count` draws from the mix.
    void genGoods(int count = 3);
    bool hasGoods() const { return !gen_holder_.empty(); }
    /// The spawn queued last, in a room that is then taken. Without a free room it stays in the queue.
    std::optional<Spawn> exportGoods();

    /// Replaces the rooms with free ones on `cells`.
    void setRooms(const std::vector<Cell>& cells);
    bool hasRooms() const { return !rmc_rooms_.empty(); }
    /// Takes one of the free rooms.
    std::optional<Room> getFreeRooms();
    /// Whether a room was left over when the last one was taken.
    bool hadRoomToSpare() const { return !rmc_roomfree_.empty(); }
    void vacate(const Room& room) { rmc_rooms_.at(room.rmIndex - 1).isFree = true; }

private:
    struct Tenancy {
        Room room;
        bool isFree = true;
    };

    void listFreeRooms();

    Random& random_;
    const Console& console_;
    std::vector<Kind> gen_ratio_;    ///< The mix: a kind is in it as often as its weight says.
    std::vector<Kind> gen_holder_;   ///< What the wave has still to bring.
    std::vector<Tenancy> rmc_rooms_; ///< All rooms.
    std::vector<int> rmc_roomfree_;  ///< The `rmIndex` of each that was free at the last look.
};

} // namespace qdl::punch
