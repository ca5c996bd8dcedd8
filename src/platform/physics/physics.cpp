#include "platform/physics/physics.hpp"

#include "platform/physics/world_core.hpp"

namespace qdl {

void Physics::advance() {
    if (isPaused_)
        return;
    // A world whose scene ends in a report stays whole until its step is over.
    std::vector<std::shared_ptr<WorldCore>> worlds;
    for (const auto& world : worlds_)
        if (auto core = world.lock(); core && core->isRunning)
            worlds.push_back(std::move(core));
    for (const auto& world : worlds)
        world->step();
}

} // namespace qdl
