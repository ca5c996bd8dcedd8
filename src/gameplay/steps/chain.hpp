#pragma once

#include "gameplay/direction.hpp"

#include <deque>

namespace qdl {

class Actor;
class Play;

/// Makes the sheep of `pool.flwr` repeat the steps of a head, each one step later than the sheep before it.
class Chain {
public:
    explicit Chain(Play& play) : play_(play) {}

    /// Call right after the head was asked to step, while its cell is still the one that it is leaving.
    /// Followers that were hit meanwhile drop out, and the rest close up.
    void chainFollow(const Actor& head, Direction direction);
    /// Lets every follower go, to stand where its last step takes it. Only the first call after the crash acts.
    void stop();

private:
    struct Step {
        Cell from;
        Direction direction;
    };

    void repeat(Actor& follower, const Step& step);

    Play& play_;
    std::deque<Step> trail_;  ///< The head's steps, newest first.
    bool StopFollow_ = false; ///< The chain has been let go, once and for the rest of the game.
};

} // namespace qdl
