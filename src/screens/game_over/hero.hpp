#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// Draws the character of the current mode and edition, in the mood that 0 to 3 `stars` put it in. Each family that
/// shows the shared game-over screen brings its own.
using HeroPainter = void (*)(const Context& context, const Handle<Group>& parent, int stars, Vec2 at);

} // namespace qdl
