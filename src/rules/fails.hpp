#pragma once

#include "platform/base/geometry.hpp"

#include <string>

namespace qdl {

class Play;

/// Counts a fail, with a buzz and a mark. `at` is in the coordinates of the emitter's parent.
void countFail(Play& play, const std::string& emitter, Vec2 at);

/// One frame: shows the crosses, and ends the game with the last of them.
void checkFails(Play& play);

} // namespace qdl
