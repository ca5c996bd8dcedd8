#pragma once

#include "gameplay/steps/collisions.hpp"

namespace qdl {

/// Does nothing: no meeting is tested this way.
inline void checkCollisionV2(Play& /*play*/, Actor& /*self*/, Actor& /*target*/, Collision /*kind*/) {}

} // namespace qdl
