#pragma once

namespace qdl {

class Play;

/// Ends the game with a ring, and drops in the time-up text.
void announceTimeUp(Play& play);

} // namespace qdl
