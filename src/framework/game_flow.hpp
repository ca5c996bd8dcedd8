#pragma once

#include "platform/time/millis.hpp"

namespace qdl {

struct Context;

/// The cross-fade with which the framework's buttons leave a scene.
inline constexpr Millis leavingTime = 1000ms;

/// Holds the game: its frame loop, its managed timers and transitions, and its physics.
void pauseGame(const Context& context);

/// Ends a pause at once.
void resumeGame(const Context& context);

/// Builds the play scene afresh, by way of the loader scene.
void restartGame(const Context& context);

void goToMenu(const Context& context, Millis crossFade = leavingTime);

} // namespace qdl
