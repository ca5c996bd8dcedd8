#pragma once

#include "drive/driver.hpp"

namespace qdl {

/// Plays the punching mode by what the driver shows, no faster than a brisk player: it taps moles and nothing else.
/// Takes its hands off once it has tapped `punches` times or the game is over. Play must have started.
void punchMoles(drive::Driver& driver, int punches);

} // namespace qdl
