#include "rabbit/rabbit_chain.hpp"

#include "gameplay/actors/actor.hpp"
#include "rules/harvest/statuses.hpp"

namespace qdl {

RabbitChain::RabbitChain(Play& play, const IntruderWorld& world)
    : world_(world), chain_(play, [this](Actor& follower, std::optional<Direction> move) { step(follower, move); }) {}

/// A follower that the map did not bring as an intruder gets its status block at its first step.
void RabbitChain::step(Actor& follower, std::optional<Direction> move) {
    HarvestRecord& record = world_.recordOf(follower);
    if (record.mvspd_mod <= 0ms)
        initStatus(record, follower);
    AIMoveV2(world_, follower, move);
}

void RabbitChain::chainFollow(const Actor& head, std::optional<Direction> move) {
    if (head.p.isHitten)
        chain_.stop();
    else
        chain_.chainFollow(head, move);
}

} // namespace qdl
