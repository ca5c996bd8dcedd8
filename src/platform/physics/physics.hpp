#pragma once

namespace qdl {

/// The switch of the physics world. No game has bodies yet.
class Physics {
public:
    enum class State { stopped, running, paused };

    void start() { state_ = State::running; }
    void stop() { state_ = State::stopped; }
    void pause() {
        if (state_ == State::running)
            state_ = State::paused;
    }
    State state() const { return state_; }

private:
    State state_ = State::stopped;
};

} // namespace qdl
