#pragma once

namespace qdl {

class Play;

/// Takes the camera from the top left round the other corners of the map and on to the player, whom it then follows.
/// Only then does the start prompt show, and can a touch start play.
void cameraTour(Play& play);

} // namespace qdl
