#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// The rabbit of the edition being played, on the game-over screen, in the mood that 0 to 3 `stars` put it in.
void genRabbitHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at);

} // namespace qdl
