#pragma once

#include "platform/particles/particle_system.hpp"

namespace qdl {

struct Screen;

/// The rotation of an emitter that throws straight down, in degrees.
inline constexpr double downwards = 180;

/// Lets confetti rain from the top of the screen for three seconds. Returns its emitter.
Handle<Emitter> startParty(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen);

} // namespace qdl
