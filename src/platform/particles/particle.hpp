#pragma once

#include "platform/particles/particle_type.hpp"

namespace qdl {

class Random;

/// One particle, in the coordinates of its emitter's parent.
struct Particle {
    Vec2 position;
    double direction = 0; ///< Degrees clockwise from up.
    double speed = 0;
    double fallSpeed = 0;
    double rotation = 0;
    double scale = 1;
    double alpha = 1;
    double emitterScale = 1;
    int frame = 1;
    Millis age = 0ms;
    Millis sinceTurn = 0ms;
};

/// Where and how an emitter stands when it lets a particle go.
struct Nozzle {
    Vec2 position;
    double rotation = 0;
    double scale = 1;
    int serial = 0; ///< How many came before.
};

Particle bear(const ParticleType& type, const Nozzle& nozzle, Random& random);
/// Lets one frame pass. `floor` is the height at which a particle that bounces does so.
void advance(Particle& particle, const ParticleParameters& parameters, double floor, Random& random);

} // namespace qdl
