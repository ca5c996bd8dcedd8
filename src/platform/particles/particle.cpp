/*
 * Gives a particle its starting state and moves it on by one frame at a time. `bear` draws the
 * random shares once, from the type's parameters and the emitter's nozzle; `advance` then ages,
 * steers, moves, scales and fades the particle. Nothing is kept here between calls: what lasts is
 * in the particle.
 */
#include "platform/particles/particle.hpp"

#include "platform/base/random.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr double secondsInFrame = 1.0 / framesPerSecond;
constexpr double gravity = 240; // Points a second, every second, at weight 1.

// With y down, 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), which is right.
Vec2 heading(double degrees) {
    return {std::sin(radians(degrees)), -std::cos(radians(degrees))};
}

// A fan of 60 gives a turn between -30 and 30.
double within(double fan, Random& random) {
    return random.real(-fan / 2, fan / 2);
}

double distanceFromNozzle(const ParticleParameters& parameters, Random& random) {
    switch (parameters.emissionShape) {
    case EmissionShape::point: break;
    case EmissionShape::ring: return parameters.emissionRadius;
    // The root spreads the particles evenly over the area: a draw of 0.25 lands at half the
    // radius, within which lies a quarter of the disc.
    case EmissionShape::disc: return parameters.emissionRadius * std::sqrt(random.real());
    }
    return 0;
}

/// The rate of a quantity that first comes in and later goes out.
double rateAt(Millis age, double inSpeed, double outSpeed, Millis outDelay) {
    return outSpeed != 0 && age > outDelay ? outSpeed : inSpeed;
}

void steer(Particle& particle, const ParticleParameters& parameters, Random& random) {
    particle.sinceTurn += frameTime;
    if (parameters.randomMotionInterval > 0ms && particle.sinceTurn >= parameters.randomMotionInterval) {
        particle.sinceTurn = 0ms;
        particle.direction += within(parameters.randomMotionAmount, random);
    }
    if (parameters.autoOrientation)
        particle.rotation = particle.direction;
    else
        particle.rotation += parameters.rotationChange * secondsInFrame;
}

void travel(Particle& particle, const ParticleParameters& parameters, double floor) {
    // The change is per frame, so it is not multiplied by the frame's seconds.
    particle.speed = std::max(particle.speed + parameters.velocityChange, 0.0);
    // The fall is kept apart from `speed`, so that steering turns the particle's own motion and
    // never its fall.
    particle.fallSpeed += parameters.weight * gravity * secondsInFrame;
    const Vec2 velocity = heading(particle.direction) * particle.speed + Vec2{0, particle.fallSpeed};
    particle.position = particle.position + velocity * (secondsInFrame * particle.emitterScale);
    // Only a falling particle bounces, so one already on its way up is not turned back down. A
    // fall of 100 with a bounciness of 0.5 becomes a rise of 50.
    if (parameters.bounceY && particle.position.y > floor && particle.fallSpeed > 0) {
        particle.position.y = floor;
        particle.fallSpeed *= -parameters.bounciness;
    }
}

} // namespace

Particle bear(const ParticleType& type, const Nozzle& nozzle, Random& random) {
    const ParticleParameters& parameters = type.parameters;
    const bool isStepped = parameters.emissionStep != 0;
    // With a step of 30, the particle of serial 2 starts at 60 degrees.
    const double bearing = isStepped ? nozzle.serial * parameters.emissionStep : random.real(0, 360);

    // `frames` must hold at least one frame to pick from; `ParticleSystem::createType` turns away
    // a type without any.
    Particle particle{.emitterScale = nozzle.scale, .frame = random.pick(type.frames)};
    particle.position = nozzle.position + heading(bearing) * (distanceFromNozzle(parameters, random) * nozzle.scale);
    // From a ring they fly straight out, so that they spread as a wave.
    const bool isRadial = parameters.emissionShape == EmissionShape::ring;
    particle.direction = isRadial ? bearing : nozzle.rotation + within(parameters.directionVariation, random);
    particle.speed = parameters.velocityStart + random.real(0, parameters.velocityVariation);
    particle.rotation =
        (parameters.useEmitterRotation ? nozzle.rotation : 0) + random.real(0, parameters.rotationVariation);
    particle.scale = parameters.scaleStart + random.real(0, parameters.scaleVariation);
    particle.alpha = parameters.alphaStart + random.real(0, parameters.alphaVariation);
    return particle;
}

void advance(Particle& particle, const ParticleParameters& parameters, double floor, Random& random) {
    // The age grows first, so the rates below are chosen for the end of this frame.
    particle.age += frameTime;
    steer(particle, parameters, random);
    travel(particle, parameters, floor);

    const double growth =
        rateAt(particle.age, parameters.scaleInSpeed, parameters.scaleOutSpeed, parameters.scaleOutDelay);
    // `scaleMin` must not exceed `scaleMax`, as `std::clamp` requires. A start value outside the
    // limits is brought within them at the first advance.
    particle.scale = std::clamp(particle.scale + growth * secondsInFrame, parameters.scaleMin, parameters.scaleMax);
    const double fade = rateAt(particle.age, parameters.fadeInSpeed, parameters.fadeOutSpeed, parameters.fadeOutDelay);
    particle.alpha = std::clamp(particle.alpha + fade * secondsInFrame, 0.0, parameters.alphaMax);
}

} // namespace qdl
