#include "rabbit/rabbit_chain.hpp"

#include "gameplay/actors/actor.hpp"

namespace qdl {

RabbitChain::RabbitChain(Play& play, const IntruderWorld& world)
    : world_(world),
      chain_(play, [this](Actor& follower, std::optional<Direction> move) { AIMoveV2(world_, follower, move); }) {}

void RabbitChain::chainFollow(const Actor& head, std::optional<Direction> move) {
    if (head.p.isHitten)
        chain_.stop();
    else
        chain_.chainFollow(head, move);
}

} // namespace qdl
