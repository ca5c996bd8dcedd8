/*
 * Turns game events into particle bursts and sounds. createArcadeParticles() makes the arcade's
 * own particle types, which later calls refer to by name, so it has to run before they are thrown.
 * The show functions pick an emitter, a type and a sound, and pass the burst through showPuff(),
 * the one place here where particles are started.
 */
#include "modes/arcade/effects.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "modes/arcade/terms.hpp"
#include "services/particles/particle_kinds.hpp"

namespace qdl {
namespace {

constexpr int debrisKinds = 8;
constexpr int confettiKinds = 2;

Puff explosionOn(const std::string& emitter) {
    return {emitter, "explosion", 5, 9999ms};
}

struct Flourish {
    Puff puff;
    std::string sound;
};

// Pairs a prize with its burst and sound. For a bomb the result is empty and showSpecial() does
// nothing; the blast comes from showExplosion() or showChainExplosion().
std::optional<Flourish> drawFlourish(Play& play, Special special) {
    const SoundTable& taud = play.taud;
    switch (special) {
    case Special::coin_get: return Flourish{{"E30", "shine_yellow", 5}, taud.variant("coin")};
    case Special::coinpile_get: return Flourish{{"E30", "shine_yellow"}, taud.variant("coin")};
    case Special::bag_get: return Flourish{{"E30", anyConfetti(play)}, taud.variant("coin")};
    case Special::token_get: return Flourish{{"E30", anyConfetti(play)}, "get_token"};
    case Special::chance_get: return Flourish{{"E30", anyConfetti(play)}, "get_chance"};
    case Special::gem_get: return Flourish{{"E30", anyConfetti(play)}, "get_gem"};
    case Special::nothing: return Flourish{{"E30", "smoke"}, "buzz2"};
    case Special::bomb_get: break;
    }
    return std::nullopt;
}

} // namespace

void createArcadeParticles(Play& play) {
    using enum ParticleKind;
    const std::string_view sheets = play.profile.particleSheets;
    // Variants count from 1, to match the numbers that debrisOf() and anyConfetti() append to a
    // name. A board type above 8 would have no splinters made for it here.
    for (int variant = 1; variant <= debrisKinds; ++variant)
        genYRBliaParticle(play.particles, debris_board, sheets, {.variant = variant});
    for (int variant = 1; variant <= confettiKinds; ++variant)
        genYRBliaParticle(play.particles, confetti, sheets, {.variant = variant});
    for (const ParticleKind kind : {shine_yellow, shine_blue, air_pushout, clash})
        genYRBliaParticle(play.particles, kind, sheets);
}

void showPuff(Play& play, const Puff& puff, Vec2 at) {
    particleStart(play, puff.emitter, puff.type,
                  {.at = at, .rate = puff.count, .duration = puff.duration, .detach = true});
}

std::string anyConfetti(Play& play) {
    // Drawn from the platform's cosmetic source, apart from play.random, which the game's own
    // draws use.
    return "confetti" + std::to_string(play.platform.cosmetic.upTo(confettiKinds));
}

std::string debrisOf(int type) {
    return "debris_board" + std::to_string(type);
}

void showSpecial(Play& play, Special special, Vec2 at) {
    // A gem throws two bursts: this blue one on E40, then the confetti on E30 that drawFlourish()
    // gives.
    if (special == Special::gem_get)
        showPuff(play, {"E40", "shine_blue"}, at);
    if (const auto flourish = drawFlourish(play, special)) {
        showPuff(play, flourish->puff, at);
        play.taud.play(flourish->sound);
    }
}

void showExplosion(Play& play, const std::string& emitter, Vec2 at) {
    showPuff(play, explosionOn(emitter), at);
    play.taud.play("explosion2");
}

void showChainExplosion(Play& play, int number, Vec2 at) {
    constexpr int firstEmitter = 30;
    constexpr int lastEmitter = 40;
    // The first explosion uses E30 and the eleventh E40. A twelfth would need E41, so it shows no
    // particles, but its sound still plays.
    if (const int emitter = firstEmitter + number - 1; emitter <= lastEmitter)
        showPuff(play, explosionOn("E" + std::to_string(emitter)), at);
    play.taud.playAny("explosion", 2);
}

} // namespace qdl
