#pragma once

#include "gameplay/direction.hpp"

#include <deque>
#include <functional>
#include <optional>

namespace qdl {

class Actor;
class Play;

/// How a follower makes one step of the trail; no direction is a step that stands still.
using ChainStep = std::function<void(Actor& follower, std::optional<Direction> direction)>;

/// Makes the followers of `pool.flwr` repeat the steps of a head, each one step later than the one before it.
class Chain {
public:
    /// By default the followers step as the sheep do, by `AIMove`.
    explicit Chain(Play& play, ChainStep step = {});

    /// Call right after the head was asked to step, while its cell is still the one that it is leaving.
    /// Followers that were hit meanwhile drop out, and the rest close up.
    void chainFollow(const Actor& head, std::optional<Direction> direction);
    /// Lets every follower go, to stand where its last step takes it. Only the first call after the crash acts.
    void stop();

private:
    struct Step {
        Cell from;
        std::optional<Direction> direction;
    };

    void repeat(Actor& follower, const Step& step);

    Play& play_;
    ChainStep step_;
    std::deque<Step> trail_;  ///< The head's steps, newest first.
    bool StopFollow_ = false; ///< The chain has been let go, once and for the rest of the game.
};

} // namespace qdl
