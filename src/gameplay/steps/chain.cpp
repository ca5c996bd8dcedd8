/*
 * Keeps a trail of the head's steps and hands each follower an older one. `chainFollow` records
 * the new step, drops those who no longer follow, then has `repeat` carry out the rest through
 * `step_`.
 */
#include "gameplay/steps/chain.hpp"

#include "gameplay/play.hpp"
#include "gameplay/steps/steps.hpp"

#include <utility>

namespace qdl {

Chain::Chain(Play& play, ChainStep step) : play_(play), step_(std::move(step)) {
    if (!step_)
        step_ = [&play](Actor& follower, std::optional<Direction> direction) {
            if (direction)
                AIMove(play, follower, *direction, follower.p.mvspd);
            else
                follower.pause();
        };
}

void Chain::chainFollow(const Actor& head, std::optional<Direction> direction) {
    Actors& followers = play_.pool.flwr;
    trail_.push_front({head.cell(), direction});
    // Entry 0 is the head's own step, so 2 followers need 3 entries.
    if (trail_.size() > followers.size() + 1)
        trail_.pop_back();
    std::erase_if(followers, [](const auto& follower) { return !follower->p.isFollowing; });
    // The first follower takes entry 1, the second entry 2. One whose entry does not exist yet is
    // not asked to step.
    for (std::size_t place = 1; place <= followers.size() && place < trail_.size(); ++place)
        repeat(*followers[place - 1], trail_[place]);
}

void Chain::stop() {
    if (std::exchange(StopFollow_, true))
        return;
    for (const auto& follower : play_.pool.flwr)
        if (follower->p.isFollowing)
            follower->pause();
    play_.pool.flwr.clear();
}

/// The step is aimed from the trail and not from where the follower stands, which pulls a newcomer into line.
void Chain::repeat(Actor& follower, const Step& step) {
    follower.locX = step.from.x;
    follower.locY = step.from.y;
    step_(follower, step.direction);
    // `Collision::coliflwr` compares this cell with the head's.
    follower.p.trailCell = step.from;
}

} // namespace qdl
