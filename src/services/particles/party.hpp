#pragma once

#include "platform/particles/emitter.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/time/millis.hpp"

#include <vector>

namespace qdl {

struct Screen;

/// The rotation of an emitter that throws straight down, in degrees.
inline constexpr double downwards = 180;

/// Turned downwards, a bar just above the screen.
inline const std::vector<ShapeCorner> partyBar{{100, 45}, {100, 135}};

/// Lets confetti of the particle type "party", which the caller has made, rain from the top of the screen for three
/// seconds, thrown from the corners of `shape`. Returns its emitter.
Handle<Emitter> rainConfetti(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen,
                             const std::vector<ShapeCorner>& shape = partyBar);

/// The same with the sheep's confetti.
Handle<Emitter> startParty(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen);

/// Swings a party's emitter to either side of straight down as time goes by, `now` being the time of the frame.
void swayParty(Emitter& emitter, Millis now);

} // namespace qdl
