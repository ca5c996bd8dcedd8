#pragma once

#include "platform/particles/emitter.hpp"

namespace qdl {

/// The named particle types and emitters of one scene.
class ParticleSystem {
public:
    using Types = std::map<std::string, std::shared_ptr<const ParticleType>>;

    explicit ParticleSystem(Random& random) : random_(random) {}
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() { cleanUp(); }

    /// A type or emitter that is made again replaces the earlier one. A type without frames is not made.
    void createType(const std::string& name, ParticleType type);
    Handle<Emitter> createEmitter(const std::string& name, const Handle<Group>& parent);

    bool hasType(const std::string& name) const { return types_.contains(name); }
    const Types& types() const { return types_; }
    /// A false handle when there is none of that name.
    Handle<Emitter> emitter(const std::string& name) const;
    /// Does nothing when either name is unknown.
    void attach(const std::string& emitterName, const std::string& typeName, Emission emission);

    /// Lets one frame pass.
    void update();
    /// Removes every emitter, particle and type.
    void cleanUp();

private:
    Random& random_;
    Types types_;
    std::map<std::string, Handle<Emitter>> emitters_;
};

} // namespace qdl
