#include "services/particles/party.hpp"

#include "platform/display/screen.hpp"
#include "services/particles/particle_kinds.hpp"

namespace qdl {

Handle<Emitter> startParty(ParticleSystem& particles, const Handle<Group>& parent, const Screen& screen) {
    genYRBliaParticle(particles, ParticleKind::party);
    const auto emitter = particles.createEmitter("E1", parent);
    emitter->setPosition({screen.DCX, screen.DT});
    emitter->rotation = downwards;
    emitter->emissionShape = {{100, 45}, {100, 135}}; // Turned downwards, a bar just above the screen.
    particles.attach("E1", "party", {.rate = 6, .duration = 3000ms, .delay = 100ms});
    emitter->start(false);
    return emitter;
}

} // namespace qdl
