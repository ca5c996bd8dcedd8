#pragma once

namespace qdl {

class Play;

/// One frame of the player's crash: a flash and half a second of shaking, and then the game is over.
/// A rule calls it in every frame while its player is hit.
void crashShake(Play& play);

} // namespace qdl
