#pragma once

#include "core/purse.hpp"

namespace qdl {

struct Context;

/// What a finished game has earned.
struct GameResult {
    int stars = 0;     ///< 0 to 3
    int starBonus = 0; ///< coins
    Purse pickedUp;
};

/// Turns the hand-over of the play scene into stars, coins and tokens, and saves them. What is paid is cleared.
GameResult payOutGame(const Context& context);

/// Counts the play, enters the score on the local board and keeps the mode's best. Returns whether it is a new best.
bool recordScore(const Context& context);

} // namespace qdl
