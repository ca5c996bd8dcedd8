#pragma once

#include "gameplay/steps/chain.hpp"
#include "rules/harvest/intruders.hpp"

namespace qdl {

/// A line of followers behind the rabbit (`pool.flwr`), each repeating the rabbit's steps one step later, through
/// the intruders' mover. No rabbit level has one yet.
///
/// The rest of what the rabbit's scene keeps for rules to come is the engine's own, and works on the rabbit's game as
/// it stands: `checkScored`, `checkCollision` (whose bite shows the family's eating sequence, "eat" for the rabbit)
/// and `applyExplosions` in `gameplay/steps/`; `objAttach` and `objSlide` in `gameplay/actors/`; `cameraTour` and
/// `onDebugKey` in `gameplay/scene/`; `clockUpdate` in `gameplay/hud/`; `genCommandMove`, `setMapBase`,
/// `genMapCombo` and `appendArea` in `gameplay/map/`; `fgfxDrift` in `gameplay/effects/`; `padControl`,
/// `setMapTheme` and `checkCollisionV2` in `gameplay/spare/`.
class RabbitChain {
public:
    RabbitChain(Play& play, const IntruderWorld& world);
    RabbitChain(const RabbitChain&) = delete; // Its chain steps through its own copy of the world.
    RabbitChain& operator=(const RabbitChain&) = delete;

    /// Call as the rabbit sets off on a step, `move` being its direction, or none for a step that stands. Once the
    /// rabbit is hit, every follower stops where its step takes it and the chain is gone.
    void chainFollow(const Actor& head, std::optional<Direction> move);

private:
    void step(Actor& follower, std::optional<Direction> move);

    IntruderWorld world_;
    Chain chain_;
};

} // namespace qdl
