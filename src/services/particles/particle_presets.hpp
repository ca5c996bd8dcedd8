#pragma once

#include "platform/particles/particle_type.hpp"

/// How each family of particles moves, grows and fades.
namespace qdl::presets {

extern const ParticleParameters genLeaf;
extern const ParticleParameters genGrass;
extern const ParticleParameters genSmoke;
extern const ParticleParameters genWool;
extern const ParticleParameters genDebris;
extern const ParticleParameters genDebrisGrav; ///< Debris that bounces.
extern const ParticleParameters genImpact;
extern const ParticleParameters genParty; ///< A slow rain of confetti.
extern const ParticleParameters genSplat;
extern const ParticleParameters genClash;
extern const ParticleParameters genRadical; ///< A ring that spreads.
extern const ParticleParameters genExplosion;
extern const ParticleParameters genUpward;
extern const ParticleParameters genPushOut;
extern const ParticleParameters genPopOut;
extern const ParticleParameters genAim; ///< A large mark that shrinks onto its target.
extern const ParticleParameters genFail;
extern const ParticleParameters genDash;
extern const ParticleParameters genBackSmoke; ///< Exhaust, along the emitter's direction.

} // namespace qdl::presets
