#pragma once

#include "drive/driver.hpp"
#include "gameplay/play.hpp"
#include "support/printers.hpp"

namespace qdl {

struct GameChoice {
    ModeCode mode = ModeCode::Ydov; ///< A mode or an arcade game.
    int level = 1;                  ///< Within the theme; the room of an arcade game.
    int theme = 1;
    bool closesTutorial = true;
};

/// Asks for the play scene as the menu would, but without the menu and free of charge, and lets the change end.
void enterPlayScene(drive::Driver& driver, const GameChoice& choice = {});

/// The same, and closes the tutorial layer: the next touch starts play. The game lasts until the scene is left.
Play& startGame(drive::Driver& driver, const GameChoice& choice = {});

/// Throws Error when no game is on.
Play& currentPlay(drive::Driver& driver);

} // namespace qdl
