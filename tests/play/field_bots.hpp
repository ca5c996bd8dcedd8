#pragma once

#include "drive/driver.hpp"

namespace qdl {

// Each plays the game that is on, with swipes alone, from its start prompt.

/// Grazes in long runs, round the guests and the other sheep, until the time is up.
void graze(drive::Driver& driver);

/// Chases the nearest sheep and keeps clear of bomb sheep, until it has `goal` points or is blown up.
void hunt(drive::Driver& driver, int goal);

} // namespace qdl
