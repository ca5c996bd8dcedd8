#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// The character of the current mode and edition, in the mood that 0 to 3 `stars` put it in.
void genHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at);

} // namespace qdl
