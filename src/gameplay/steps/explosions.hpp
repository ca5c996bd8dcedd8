#pragma once

#include "gameplay/state.hpp"

#include <optional>

namespace qdl {

class Play;

/// Shows an explosion and adds it to `pool.expld`.
void objExplode(Play& play, const Explosion& explosion);

/// Blows up an armed bomb sheep where it stands, and marks it for removal.
void detonate(Play& play, Actor& bombSheep);

/// Lets every explosion hit the `actors` within its reach, with `dmg` in place of its own, and counts it down.
void applyExplosions(Play& play, const Actors& actors, std::optional<int> dmg = {});

} // namespace qdl
