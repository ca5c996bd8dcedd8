#pragma once

#include "gameplay/effects/caster.hpp"

namespace qdl {

/// The looks of the flying icons that the sheep family's sheets draw: melons, a dashing puncher, a chance token.
IconLook sheepIconLook(Play& play, IconPattern pattern);

} // namespace qdl
