/*
 * Places onlookers whose `set` follows from the size of play.npcs: with none there a guest gets
 * set 1, with three there set 4.
 */
#include "rules/guests.hpp"

#include "framework/util/random_tables.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "rules/shared_kinds.hpp"

namespace qdl {

void addGuest(Play& play, Cell cell) {
    genMapObject(play, kinds::kdrGuest, cell, {.set = static_cast<int>(play.npcs.size()) + 1});
}

void lineUpGuests(Play& play, int row, CellSpan columns) {
    for (const int column : randomTable(play.random, guestCount, columns.first, columns.last))
        addGuest(play, {column, row});
}

} // namespace qdl
