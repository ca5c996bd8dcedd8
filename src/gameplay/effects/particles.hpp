#pragma once

#include "platform/base/geometry.hpp"
#include "platform/time/millis.hpp"

#include <string>

namespace qdl {

class Actor;
class Play;

struct Burst {
    Vec2 at;         ///< In the coordinates of the emitter's parent.
    double rate = 1; ///< Particles: all at once, or so many a second when not `once`.
    Millis duration = 0ms;
    Millis delay = 0ms;
    bool once = true;
    bool detach = false; ///< Drops the types attached before, which would otherwise start again too.
};

/// Moves one of the scene's emitters and starts a particle type on it.
///
/// "E10" and "E11" scroll with the map (see `Play::inCameraLayer`), "E15" stays on the player, and "E20", "E21",
/// "E30" to "E39", "E40" and "E50" take screen points.
void particleStart(Play& play, const std::string& emitter, const std::string& type, const Burst& burst);

/// Points the player out, with one shrinking mark a second for `duration`.
void aimAtPlayer(Play& play, Millis duration);

/// The particle type in the colour of `sheep`.
std::string woolOf(const Actor& sheep);

/// Makes the types and emitters that every game has.
void createParticles(Play& play);

} // namespace qdl
