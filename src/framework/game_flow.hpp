#pragma once

#include "core/gm/run_state.hpp"
#include "platform/time/millis.hpp"

#include <string>

namespace qdl {

struct Context;

/// The cross-fade with which the framework's buttons leave a scene.
inline constexpr Millis leavingTime = 1000ms;
/// The one between a menu, a game and its result.
inline constexpr Millis briskLeavingTime = 250ms;

/// For a scene's `create`: makes it the current scene of `GM`, and ends the one before.
void enterScene(const Context& context, SceneKind kind);

/// From this call on no touch is delivered, so no button acts twice.
void crossFadeTo(const Context& context, const std::string& scene, Millis time = briskLeavingTime);

/// Holds the game: its frame loop, its managed timers and transitions, and its physics.
void pauseGame(const Context& context);

/// Ends a pause at once.
void resumeGame(const Context& context);

/// Builds the play scene afresh, by way of the loader scene.
void restartGame(const Context& context);

void goToMenu(const Context& context, Millis crossFade = leavingTime);

} // namespace qdl
