#pragma once

#include "platform/tilemap/camera.hpp"

namespace qdl {

class Play;

/// The monkeys who look on: one of each character.
inline constexpr int guestCount = 4;

/// Puts the next of them on `cell`.
void addGuest(Play& play, Cell cell);
/// Puts them all in `row`, each in a random one of `columns`.
void lineUpGuests(Play& play, int row, CellSpan columns);

} // namespace qdl
