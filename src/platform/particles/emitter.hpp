#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/node.hpp"
#include "platform/particles/particle.hpp"

#include <map>

namespace qdl {

struct Emission {
    double rate = 1; ///< Particles a second; all at once when the emitter is started once.
    Millis duration = 0ms;
    Millis delay = 0ms;
};

/// A corner of an emitter's shape.
struct ShapeCorner {
    double distance = 0; ///< Points from the emitter.
    double angle = 0;    ///< Degrees clockwise from the emitter's right.
};

/// Lets particles go from its `x`, `y`, towards its `rotation`, enlarged by its `xScale`.
/// Particles that are out stay put when it moves. Made by `ParticleSystem::createEmitter`.
class Emitter : public Node {
public:
    /// With any corners, particles start anywhere on the outline through them, which turns and grows with the emitter.
    std::vector<ShapeCorner> emissionShape;

    /// Replaces an earlier attachment of the same name.
    void attach(const std::string& typeName, std::shared_ptr<const ParticleType> type, Emission emission);
    void detachAll() { attachments_.clear(); }
    /// Starts every attached type afresh.
    void start(bool once);
    void stop();

    int particleCount() const;

    /// Lets one frame pass.
    void update(Random& random);

    Transform localTransform() const override { return {}; }
    void draw(Canvas& canvas) const override;

private:
    struct Attachment {
        std::shared_ptr<const ParticleType> type;
        Emission emission;
        bool isRunning = false;
        bool isBurst = false;
        Millis elapsed = 0ms;
        int emitted = 0;
    };
    struct Cloud {
        std::shared_ptr<const ParticleType> type;
        TextureId texture = TextureId::none;
        std::vector<Particle> particles;
    };

    void emit(Attachment& attachment, Random& random);
    Vec2 startingPlace(Random& random) const;
    Cloud& cloudOf(const std::shared_ptr<const ParticleType>& type);
    void onFreed() override;

    std::map<std::string, Attachment> attachments_;
    std::vector<Cloud> clouds_;
};

} // namespace qdl
