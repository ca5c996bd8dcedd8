#pragma once

namespace qdl {

struct Modules;

/// Tells the player on the screen of what keeps the progress from being read or saved: what the start met, and
/// from then on each change. Whoever starts the game from the desktop sees no console.
void tellSaveTroubles(Modules& app);

} // namespace qdl
