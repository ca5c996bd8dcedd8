#pragma once

#include "platform/display/sheet.hpp"
#include "platform/time/millis.hpp"

#include <limits>
#include <vector>

namespace qdl {

enum class EmissionShape { point, ring, disc };

/// How particles behave. Rates are per second unless a line says otherwise; angles are degrees clockwise from up.
/// A variation adds a random share of itself to its start value.
struct ParticleParameters {
    Millis lifeTime = 1000ms;

    double velocityStart = 0; ///< Points a second.
    double velocityVariation = 0;
    double velocityChange = 0;       ///< Added every frame; slowing down ends at rest.
    double directionVariation = 0;   ///< The width of the fan about the emitter's direction.
    bool autoOrientation = false;    ///< Turns to face its motion.
    bool useEmitterRotation = false; ///< Starts turned as the emitter is.
    double xReference = 0;           ///< Points right of the picture's centre about which it turns and grows.

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleOutSpeed = 0; ///< When not 0, takes over from `scaleInSpeed` after `scaleOutDelay`.
    Millis scaleOutDelay = 0ms;
    double scaleMax = std::numeric_limits<double>::infinity();
    double scaleMin = 0;

    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double fadeInSpeed = 0;
    double fadeOutSpeed = 0; ///< When not 0, takes over from `fadeInSpeed` after `fadeOutDelay`.
    Millis fadeOutDelay = 0ms;

    double rotationVariation = 0;
    double rotationChange = 0;

    EmissionShape emissionShape = EmissionShape::point;
    double emissionRadius = 0;
    double emissionStep = 0; ///< When not 0, the angle from one particle's starting place to the next one's.

    Millis randomMotionInterval = 0ms; ///< When not 0, the time between random turns.
    double randomMotionAmount = 0;     ///< The width of the fan of such a turn.

    double weight = 0;    ///< Multiplies gravity.
    bool bounceY = false; ///< Off the bottom of the screen.
    double bounciness = 0;
};

struct ParticleType {
    Sheet sheet;
    std::vector<int> frames; ///< Each particle keeps one, drawn at random.
    ParticleParameters parameters;
};

} // namespace qdl
