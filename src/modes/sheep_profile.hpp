#pragma once

#include "gameplay/profile.hpp"

namespace qdl {

/// What the sheep family brings to the play scene.
extern const PlayProfile sheepProfile;

} // namespace qdl
