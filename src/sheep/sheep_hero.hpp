#pragma once

#include "screens/game_over/hero.hpp"

namespace qdl {

/// The sheep's, and the wolf's in the hunt.
void genHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at);

} // namespace qdl
