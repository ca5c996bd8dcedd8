#pragma once

#include "core/gm/run_state.hpp"

#include <string_view>

namespace qdl {

class Play;

/// One frame of a game: it starts, runs the mode's rule, freezes or thaws, and is handed over when it has ended.
void gameLoop(Play& play);

/// Brings the map up to date, and with it the groups that follow the camera and the player.
void updateWorld(Play& play);

/// Loops one of the tracks named `stem` in place of the music that is playing.
void changeMusic(Play& play, Music music, std::string_view stem);

} // namespace qdl
