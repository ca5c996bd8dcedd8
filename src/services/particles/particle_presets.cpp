/*
 * Holds the constant parameter sets that particle types are made from; nothing here runs during
 * play. The header has to be included, because its extern declarations give these constexpr
 * objects external linkage, without which other sources could not link to them. A set names only
 * the fields it changes, and the rest keep the defaults of ParticleParameters. Several kinds may
 * share one set, so an edit can alter more than one effect.
 */
#include "services/particles/particle_presets.hpp"

namespace qdl::presets {
namespace {

// Works on its own copy, so the set passed in stays as it was. Only the vertical bounce is
// switched on.
constexpr ParticleParameters bouncing(ParticleParameters parameters, double bounciness) {
    parameters.bounceY = true;
    parameters.bounciness = bounciness;
    return parameters;
}

} // namespace

// In each: life and motion, scale, opacity, and the rest.
// clang-format off

constexpr ParticleParameters genLeaf{
    .lifeTime = 1400ms, .velocityStart = 350, .velocityChange = -2, .directionVariation = 360, .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 0.7, .scaleInSpeed = -0.2, .scaleMax = 1.2,
    .fadeOutSpeed = -0.8, .fadeOutDelay = 500ms,
    .randomMotionInterval = 200ms, .randomMotionAmount = 360,
};

// genLeaf with a lower start speed, 50 with a variation of 100 in place of a plain 350, and with
// births spread over a disc of radius 35. Confetti uses this set too.
constexpr ParticleParameters genGrass{
    .lifeTime = 1400ms, .velocityStart = 50, .velocityVariation = 100, .velocityChange = -2, .directionVariation = 360,
    .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 0.7, .scaleInSpeed = -0.2, .scaleMax = 1.2,
    .fadeOutSpeed = -0.8, .fadeOutDelay = 500ms,
    .emissionShape = EmissionShape::disc, .emissionRadius = 35, .randomMotionInterval = 200ms,
    .randomMotionAmount = 360,
};

// Moves just as genWool does, but lives 2400 ms instead of 1600 and may grow to scale 4 instead of
// 1.5.
constexpr ParticleParameters genSmoke{
    .lifeTime = 2400ms, .velocityStart = 5, .velocityVariation = 25, .velocityChange = -0.1, .directionVariation = 360,
    .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 1, .scaleInSpeed = 0.5, .scaleMax = 4,
    .fadeOutSpeed = -0.4, .fadeOutDelay = 300ms,
};

// Scale start and variation add up to 1, which leaves room to grow before the limit of 1.5.
constexpr ParticleParameters genWool{
    .lifeTime = 1600ms, .velocityStart = 5, .velocityVariation = 25, .velocityChange = -0.1, .directionVariation = 360,
    .autoOrientation = true,
    .scaleStart = 0.25, .scaleVariation = 0.75, .scaleInSpeed = 0.25, .scaleMax = 1.5,
    .fadeOutSpeed = -0.7, .fadeOutDelay = 200ms,
    .emissionShape = EmissionShape::disc, .emissionRadius = 20,
};

// Start and variation add up to the largest scale, 1, and no scaling speed is set. The weight is
// what sets these pieces apart from the floating sets. genDebrisGrav copies this one, so changes
// here reach both.
constexpr ParticleParameters genDebris{
    .lifeTime = 1500ms, .velocityStart = 125, .velocityVariation = 50, .velocityChange = -2, .directionVariation = 360,
    .scaleStart = 0.3, .scaleVariation = 0.7, .scaleMax = 1,
    .fadeOutSpeed = -1, .fadeOutDelay = 500ms,
    .weight = 1.5,
};

// Has to stand below genDebris, whose value is read at compile time.
constexpr ParticleParameters genDebrisGrav = bouncing(genDebris, 0.35);

// Has no start speed: the mark turns and shrinks in place. It begins at opacity 0, so without the
// fade-in it would never be seen.
constexpr ParticleParameters genImpact{
    .lifeTime = 600ms, .directionVariation = 90,
    .scaleStart = 2, .scaleVariation = 1, .scaleOutSpeed = -2, .scaleMax = 3,
    .alphaStart = 0, .fadeInSpeed = 5, .fadeOutSpeed = -2, .fadeOutDelay = 200ms,
    .rotationVariation = 360, .rotationChange = 360,
};

// The 12 seconds of life far outlast the three in which rainConfetti emits, so confetti is still
// falling long after its emitter has finished. Fading waits 4800 ms, leaving 7200 ms for it.
constexpr ParticleParameters genParty{
    .lifeTime = 12000ms, .velocityStart = 60, .directionVariation = 90,
    .scaleStart = 0.3, .scaleVariation = 0.7, .scaleInSpeed = 0.1, .scaleMax = 1.5,
    .fadeOutSpeed = -0.15, .fadeOutDelay = 4800ms,
    .rotationVariation = 360, .rotationChange = 90,
};

// Has no start speed either. The tiny weight, 0.008 against the 1.5 of genDebris, is all that
// pulls the splat down while it grows from a small scale to at most 1.
constexpr ParticleParameters genSplat{
    .lifeTime = 1200ms,
    .scaleStart = 0.1, .scaleVariation = 0.3, .scaleInSpeed = 5, .scaleMax = 1,
    .alphaStart = 0.85, .fadeOutSpeed = -0.75,
    .rotationVariation = 360, .emissionShape = EmissionShape::disc, .emissionRadius = 35, .weight = 0.008,
};

// The shortest life in this group, 350 ms, hence a fade-out delay of just 50 ms.
constexpr ParticleParameters genClash{
    .lifeTime = 350ms, .velocityStart = 100, .velocityVariation = 125, .directionVariation = 360,
    .scaleStart = 0.4, .scaleVariation = 0.2, .scaleInSpeed = 1, .scaleMax = 0.8,
    .alphaStart = 0.8, .fadeOutSpeed = -1, .fadeOutDelay = 50ms,
    .emissionShape = EmissionShape::disc, .emissionRadius = 15, .emissionStep = 15,
};

// The only set with a positive velocity change, so its particles gain speed as they leave the
// ring. The emission step of 45 goes eight times into a full turn.
constexpr ParticleParameters genRadical{
    .lifeTime = 1200ms, .velocityStart = 75, .velocityChange = 1, .directionVariation = 360, .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 0.3, .scaleInSpeed = 2, .scaleMax = 2.25,
    .alphaStart = 0.8, .fadeOutSpeed = -0.75, .fadeOutDelay = 50ms,
    .emissionShape = EmissionShape::ring, .emissionRadius = 10, .emissionStep = 45,
};

// Shares life, scale, opacity and ring with genRadical, but its particles start at varied speeds,
// slow down and spin instead of facing their direction of travel.
constexpr ParticleParameters genExplosion{
    .lifeTime = 1200ms, .velocityStart = 25, .velocityVariation = 75, .velocityChange = -1, .directionVariation = 360,
    .scaleStart = 0.5, .scaleVariation = 0.3, .scaleInSpeed = 2, .scaleMax = 2.25,
    .alphaStart = 0.8, .fadeOutSpeed = -0.75, .fadeOutDelay = 50ms,
    .rotationVariation = 360, .rotationChange = 180, .emissionShape = EmissionShape::ring, .emissionRadius = 10,
    .emissionStep = 45,
};

// Scales both ways: growth comes first, and shrinking waits 350 ms. Opacity start and variation
// add up to 0.65, below the limit of 0.9, so the fade-in has room to work before the fade-out
// begins at 250 ms.
constexpr ParticleParameters genUpward{
    .lifeTime = 2000ms, .velocityStart = 15, .velocityVariation = 125, .velocityChange = -2,
    .scaleStart = 0.45, .scaleVariation = 0.3, .scaleInSpeed = 2, .scaleOutSpeed = -0.8, .scaleOutDelay = 350ms,
    .scaleMax = 1,
    .alphaStart = 0.35, .alphaVariation = 0.3, .alphaMax = 0.9, .fadeInSpeed = 2, .fadeOutSpeed = -1,
    .fadeOutDelay = 250ms,
    .rotationVariation = 360, .emissionShape = EmissionShape::disc, .emissionRadius = 35,
};

// Starts fast and has the strongest braking in this group, -5, so the burst stops short. No
// fade-out delay is set.
constexpr ParticleParameters genPushOut{
    .lifeTime = 750ms, .velocityStart = 125, .velocityVariation = 50, .velocityChange = -5, .directionVariation = 360,
    .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 0.3, .scaleInSpeed = 1, .scaleMax = 1.5,
    .alphaStart = 0.8, .fadeOutSpeed = -1.5,
    .rotationVariation = 360, .emissionShape = EmissionShape::disc, .emissionRadius = 15,
};

// Fades at the rate of genPushOut but hardly travels; its quick growth makes the effect.
constexpr ParticleParameters genPopOut{
    .lifeTime = 500ms, .velocityStart = 10, .velocityVariation = 20, .directionVariation = 360, .autoOrientation = true,
    .scaleStart = 0.5, .scaleVariation = 0.3, .scaleInSpeed = 5, .scaleMax = 1.5,
    .alphaStart = 0.8, .fadeOutSpeed = -1.5, .fadeOutDelay = 50ms,
    .rotationVariation = 360, .emissionShape = EmissionShape::disc, .emissionRadius = 35,
};

// No variation is given, so particles of this set all behave alike. The smallest scale, 0.8, ends
// the shrinking from 4 and keeps the mark visible on its target.
constexpr ParticleParameters genAim{
    .lifeTime = 1800ms,
    .scaleStart = 4, .scaleOutSpeed = -3, .scaleMin = 0.8,
    .alphaStart = 0.15, .fadeInSpeed = 2.5, .fadeOutSpeed = -1.25, .fadeOutDelay = 600ms,
};

// Stays where it is born, grows to at most 1.2 and holds its opacity for the first 1000 of its
// 3000 ms.
constexpr ParticleParameters genFail{
    .lifeTime = 3000ms,
    .scaleStart = 0.5, .scaleVariation = 0.2, .scaleInSpeed = 2.5, .scaleMax = 1.2,
    .alphaStart = 0.8, .fadeOutSpeed = -0.75, .fadeOutDelay = 1000ms,
};

// Takes its direction from the emitter, so the emitter must be turned before it throws. Shrinking
// ends at scale 0.5.
constexpr ParticleParameters genDash{
    .lifeTime = 1800ms, .velocityStart = 5, .velocityChange = -1, .useEmitterRotation = true, .xReference = 1,
    .scaleStart = 1.2, .scaleOutSpeed = -1, .scaleMin = 0.5,
    .fadeInSpeed = 2.5, .fadeOutSpeed = -1.25,
};

// Scale, fading and disc are those of genWool; the difference is a faster start within a spread of
// 45 around the emitter's rotation.
constexpr ParticleParameters genBackSmoke{
    .lifeTime = 1600ms, .velocityStart = 25, .velocityVariation = 25, .velocityChange = -1, .directionVariation = 45,
    .useEmitterRotation = true,
    .scaleStart = 0.25, .scaleVariation = 0.75, .scaleInSpeed = 0.25, .scaleMax = 1.5,
    .fadeOutSpeed = -0.7, .fadeOutDelay = 200ms,
    .emissionShape = EmissionShape::disc, .emissionRadius = 20,
};
// clang-format on

} // namespace qdl::presets
