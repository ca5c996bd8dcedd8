/*
 * Joins queued kinds to numbered holes. Random draws from a weighted mix fill the queue, and a
 * successful export gives the newest entry a random free hole. That hole stays taken until it is
 * vacated or the set is replaced.
 */
#include "modes/punching/spawner.hpp"

#include "modes/punching/tiers.hpp"
#include "platform/base/console.hpp"
#include "platform/base/random.hpp"

namespace qdl::punch {

void Spawner::genData(ModeCode mode, int tier) {
    if (mode != ModeCode::Ylaq || tier < 0 || tier > tierCount)
        return;
    if (tier == 0) {
        gen_ratio_.clear();
        gen_holder_.clear();
        return;
    }
    // Shares add up: tier 1 brings 25 plain and 2 shy, tier 2 another 6 shy and 2 bunny, so shy
    // then fills 8 of 35 entries.
    for (const auto [kind, count] : tierNumber(tier).newcomers)
        gen_ratio_.insert(gen_ratio_.end(), count, kind);
}

void Spawner::genGoods(int count) {
    for (int drawn = 0; drawn < count && !gen_ratio_.empty(); ++drawn)
        gen_holder_.push_back(random_.pick(gen_ratio_));
}

std::optional<Spawn> Spawner::exportGoods() {
    // The queue is checked first, because getFreeRooms already marks the room as taken.
    const auto room = hasGoods() && !pauseExporting ? getFreeRooms() : std::nullopt;
    if (!room)
        return std::nullopt;
    const Spawn spawn{*room, gen_holder_.back()};
    gen_holder_.pop_back();
    return spawn;
}

// No target may still hold a room, since vacate goes by number alone and would free one of the new
// set.
void Spawner::setRooms(const std::vector<Cell>& cells) {
    rmc_rooms_.clear();
    rmc_roomfree_.clear();
    int rmIndex = 0;
    for (const Cell cell : cells)
        rmc_rooms_.push_back({.room = {cell, ++rmIndex}});
}

std::optional<Room> Spawner::getFreeRooms() {
    listFreeRooms();
    if (rmc_roomfree_.empty()) {
        console_.line("No free hole available");
        return std::nullopt;
    }
    const int rmIndex = random_.pick(rmc_roomfree_);
    // What is left here answers hadRoomToSpare; a later vacate does not add to it.
    std::erase(rmc_roomfree_, rmIndex);
    console_.print("room taken :{}", rmIndex);
    Tenancy& taken = rmc_rooms_.at(rmIndex - 1);
    taken.isFree = false;
    return taken.room;
}

void Spawner::listFreeRooms() {
    rmc_roomfree_.clear();
    for (const auto& [room, isFree] : rmc_rooms_)
        if (isFree) {
            rmc_roomfree_.push_back(room.rmIndex);
            console_.print("free zoom: {}", room.rmIndex);
        }
}

} // namespace qdl::punch
