/*
 * Keeps particle types and emitters by name, and passes each frame on to the emitters with one
 * shared source of random numbers.
 */
#include "platform/particles/particle_system.hpp"

#include "platform/display/group.hpp"

namespace qdl {

// Emitters share the type they were given, so replacing a name here changes only later
// attachments.
void ParticleSystem::createType(const std::string& name, ParticleType type) {
    if (!type.frames.empty())
        types_.insert_or_assign(name, std::make_shared<const ParticleType>(std::move(type)));
}

Handle<Emitter> ParticleSystem::createEmitter(const std::string& name, const Handle<Group>& parent) {
    // An unknown name gives a default handle here, and the call through it is relied on to do
    // nothing.
    emitter(name)->remove();
    return emitters_[name] = parent->make<Emitter>();
}

Handle<Emitter> ParticleSystem::emitter(const std::string& name) const {
    const auto found = emitters_.find(name);
    return found != emitters_.end() ? found->second : Handle<Emitter>();
}

void ParticleSystem::attach(const std::string& emitterName, const std::string& typeName, Emission emission) {
    if (const auto type = types_.find(typeName); type != types_.end())
        emitter(emitterName)->attach(typeName, type->second, emission);
}

void ParticleSystem::update() {
    for (const auto& [name, emitter] : emitters_)
        emitter->update(random_);
}

void ParticleSystem::cleanUp() {
    // The emitters are removed while the map still holds their handles.
    for (const auto& [name, emitter] : emitters_)
        emitter->remove();
    emitters_.clear();
    types_.clear();
}

} // namespace qdl
