#pragma once

#include "drive/driver.hpp"
#include "support/printers.hpp"

namespace qdl {

// What tests and bots do as a player would.

/// From a first launch through the menu to the tutorial layer of the app's first level.
void openFirstLevel(drive::Driver& driver);

/// Down and up between two frames, as a key does; without a `way`, a tap. The driver's own swipe takes two frames,
/// which is most of a step at full speed.
void flick(drive::Driver& driver, Vec2 way = {});

/// Runs until the game-over screen shows. Returns false if that has not come within `limit`.
[[nodiscard]] bool reachesResult(drive::Driver& driver, Millis limit);

} // namespace qdl
