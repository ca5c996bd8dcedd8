/*
 * Creates the emitter that rains confetti and swings it while it runs. startParty makes the
 * particle type first and then calls rainConfetti; swayParty keeps no state and has to be called
 * again for each frame.
 */
#include "services/particles/party.hpp"

#include "platform/display/screen.hpp"
#include "services/particles/particle_kinds.hpp"

#include <cmath>

namespace qdl {
namespace {

constexpr double sway = 25;        ///< degrees to either side
constexpr Millis swayPace = 300ms; ///< for one radian of the swing
constexpr const char* emitterName = "E1";

} // namespace

Handle<Emitter> rainConfetti(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen,
                             const std::vector<ShapeCorner>& shape) {
    const auto made = particles.createEmitter(emitterName, parent);
    made->setPosition({screen.DCX, screen.DT});
    made->rotation = downwards;
    made->emissionShape = shape;
    // Finds the emitter by name, so it must follow createEmitter, and it comes before start so
    // that there is something to emit.
    particles.attach(emitterName, "party", {.rate = 6, .duration = 3000ms, .delay = 100ms});
    made->start(false);
    return made;
}

Handle<Emitter> startParty(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen) {
    genYRBliaParticle(particles, ParticleKind::party, sheepParticleSheets);
    return rainConfetti(particles, parent, screen);
}

void swayParty(Emitter& emitter, Millis now) {
    // Runs between 155 and 205 degrees; a full swing takes 2π times 300 ms, about 1.9 seconds.
    emitter.rotation = downwards + sway * std::cos(now / swayPace);
}

} // namespace qdl
