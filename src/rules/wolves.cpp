/*
 * Reads a wolf's type from its pattern number and draws random hit points for the two tougher
 * types.
 */
#include "rules/wolves.hpp"

#include "gameplay/actors/actor.hpp"
#include "rules/span.hpp"

namespace qdl {
namespace {

constexpr Span whiteWolfHitPoints{2, 4};
constexpr Span bossHitPoints{31, 60};
constexpr int whiteWolfRecovery = 60; ///< Frames.

} // namespace

WolfType typeOf(const Actor& wolf) {
    // The cast checks nothing: a pattern of 6 matches no named type, and toughen leaves such a
    // wolf unchanged.
    return static_cast<WolfType>(wolf.p.pattern);
}

void toughen(Actor& wolf, Random& random) {
    if (typeOf(wolf) == WolfType::white) {
        wolf.p.hp = whiteWolfHitPoints.draw(random);
        wolf.p.cdHit = whiteWolfRecovery;
    } else if (typeOf(wolf) == WolfType::boss) {
        wolf.p.hp = bossHitPoints.draw(random);
    }
}

} // namespace qdl
