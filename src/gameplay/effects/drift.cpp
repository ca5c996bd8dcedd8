#include "gameplay/effects/drift.hpp"

#include "gameplay/play.hpp"

namespace qdl {

void fgfxDrift(Play& play) {
    constexpr Vec2 wind{0.5, 0.25}; // Level points a frame.
    for (const auto& cloud : play.pool.fgfx)
        cloud->setPosition(cloud->position() + wind);
}

} // namespace qdl
