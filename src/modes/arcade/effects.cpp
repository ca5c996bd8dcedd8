#include "modes/arcade/effects.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "services/particles/particle_kinds.hpp"

namespace qdl {
namespace {

constexpr int debrisKinds = 8;
constexpr int confettiKinds = 2;

Puff explosionOn(const std::string& emitter) {
    return {emitter, "explosion", 5, 9999ms};
}

} // namespace

void createArcadeParticles(Play& play) {
    using enum ParticleKind;
    for (int variant = 1; variant <= debrisKinds; ++variant)
        genYRBliaParticle(play.particles, debris_board, {.variant = variant});
    for (int variant = 1; variant <= confettiKinds; ++variant)
        genYRBliaParticle(play.particles, confetti, {.variant = variant});
    for (const ParticleKind kind : {shine_yellow, shine_blue, air_pushout, clash})
        genYRBliaParticle(play.particles, kind);
}

void showPuff(Play& play, const Puff& puff, Vec2 at) {
    particleStart(play, puff.emitter, puff.type,
                  {.at = at, .rate = puff.count, .duration = puff.duration, .detach = true});
}

std::string anyConfetti(Play& play) {
    return "confetti" + std::to_string(play.platform.cosmetic.upTo(confettiKinds));
}

std::string debrisOf(int type) {
    return "debris_board" + std::to_string(type);
}

void showExplosion(Play& play, const std::string& emitter, Vec2 at) {
    showPuff(play, explosionOn(emitter), at);
    play.taud.play("explosion2");
}

void showChainExplosion(Play& play, int number, Vec2 at) {
    constexpr int firstEmitter = 30;
    constexpr int lastEmitter = 40;
    if (const int emitter = firstEmitter + number - 1; emitter <= lastEmitter)
        showPuff(play, explosionOn("E" + std::to_string(emitter)), at);
    play.taud.playAny("explosion", 2);
}

} // namespace qdl
