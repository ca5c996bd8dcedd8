#pragma once

#include "platform/base/console.hpp"

#include <memory>
#include <vector>

namespace qdl {

class WorldCore;

/// The physics engine: the clock of every world, and the game's pause, which holds them all. Each world is started
/// and stopped by itself.
class Physics {
public:
    /// One step of the worlds, in simulated time.
    static constexpr double stepSeconds = 1.0 / 60;

    explicit Physics(const Console& console) : console_(console) {}

    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }

    /// Unless paused, steps every world that runs once, then tells each body of its contacts.
    void advance();

private:
    friend class World;

    const Console& console_;
    bool isPaused_ = false;
    std::vector<std::weak_ptr<WorldCore>> worlds_;
};

} // namespace qdl
