#pragma once

#include "platform/base/console.hpp"

#include <memory>
#include <vector>

namespace qdl {

class WorldCore;

/// The physics engine: the switch that every world obeys, and their clock.
class Physics {
public:
    enum class State { stopped, running, paused };

    /// One step of the worlds, in simulated time.
    static constexpr double stepSeconds = 1.0 / 60;

    explicit Physics(const Console& console) : console_(console) {}

    void start() { state_ = State::running; }
    void stop() { state_ = State::stopped; }
    void pause() {
        if (state_ == State::running)
            state_ = State::paused;
    }
    State state() const { return state_; }

    /// While running, steps every world once, then tells each body of its contacts.
    void advance();

private:
    friend class World;

    const Console& console_;
    State state_ = State::stopped;
    std::vector<std::weak_ptr<WorldCore>> worlds_;
};

} // namespace qdl
