/*
 * Keeps the particle types attached to an emitter and the particles it has let go, grouped in one
 * cloud for each type. Each frame `update` first emits from the running attachments, then ages and
 * moves all the particles, so a new one moves in the frame of its birth. `draw` only reads the
 * clouds. Attachments and clouds are apart, so stopping or detaching leaves the particles that are
 * out to live to their end.
 */
#include "platform/particles/emitter.hpp"

#include "platform/base/random.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {

// The new attachment waits for `start`, even where it replaces a running one.
void Emitter::attach(const std::string& typeName, std::shared_ptr<const ParticleType> type, Emission emission) {
    attachments_.insert_or_assign(typeName, Attachment{std::move(type), emission});
}

void Emitter::start(bool once) {
    // Elapsed time and the emitted count are left out of the list and so return to 0, which brings
    // the delay back too.
    for (auto& [typeName, attachment] : attachments_)
        attachment = {attachment.type, attachment.emission, true, once};
}

void Emitter::stop() {
    for (auto& [typeName, attachment] : attachments_)
        attachment.isRunning = false;
}

int Emitter::particleCount() const {
    std::size_t count = 0;
    for (const Cloud& cloud : clouds_)
        count += cloud.particles.size();
    return static_cast<int>(count);
}

void Emitter::update(Random& random) {
    if (stage() == nullptr)
        return;
    for (auto& [typeName, attachment] : attachments_)
        if (attachment.isRunning)
            emit(attachment, random);

    const double floor = clouds_.empty() ? 0 : contentToLocal({0, stage()->screen().DB}).y;
    for (Cloud& cloud : clouds_) {
        const ParticleParameters& parameters = cloud.type->parameters;
        for (Particle& particle : cloud.particles)
            qdl::advance(particle, parameters, floor, random);
        // The cloud shares ownership of its type, so `parameters` stays valid even when the type
        // has been replaced elsewhere.
        std::erase_if(cloud.particles, [&](const Particle& particle) { return particle.age >= parameters.lifeTime; });
    }
    std::erase_if(clouds_, [](const Cloud& cloud) { return cloud.particles.empty(); });
}

void Emitter::draw(Canvas& canvas) const {
    for (const Cloud& cloud : clouds_) {
        const Sheet& sheet = cloud.type->sheet;
        // Shifts the picture so that its reference point lies at the origin, about which the
        // transform turns and scales.
        const Rect box = Rect::around({-cloud.type->parameters.xReference, 0}, sheet.frameSize());
        for (const Particle& particle : cloud.particles) {
            const double scale = particle.scale * particle.emitterScale;
            if (cloud.texture != TextureId::none)
                canvas.quad(box, sheet.uv(particle.frame), cloud.texture, Color::white(particle.alpha),
                            Transform::of(particle.position, {scale, scale}, particle.rotation));
        }
    }
}

/// A stream lets its first particle go at once.
void Emitter::emit(Attachment& attachment, Random& random) {
    const Emission& emission = attachment.emission;
    const Millis sinceDelay = attachment.elapsed - emission.delay;
    attachment.elapsed += frameTime;
    if (!hasReached(sinceDelay, 0ms))
        return;

    const double due = attachment.isBurst ? emission.rate : emission.rate * ((sinceDelay + frameTime) / 1s);
    // Counting up to a fractional due rounds up: at 10 a second, 0.25 seconds make 2.5 due, and
    // the third particle goes.
    for (; attachment.emitted < due; ++attachment.emitted) {
        const Nozzle nozzle{startingPlace(random), rotation, std::abs(xScale), attachment.emitted};
        cloudOf(attachment.type).particles.push_back(bear(*attachment.type, nozzle, random));
    }
    attachment.isRunning = !attachment.isBurst && !hasReached(sinceDelay + frameTime, emission.duration);
}

Vec2 Emitter::startingPlace(Random& random) const {
    if (emissionShape.empty())
        return position();
    const int corners = static_cast<int>(emissionShape.size());
    const auto placeOf = [this, corners](int index) {
        const auto [distance, angle] = emissionShape[index % corners];
        return Transform::of(position(), {1, 1}, rotation + angle)(Vec2{distance * std::abs(xScale), 0});
    };
    // The index wraps in `placeOf`: with 4 corners, side 3 runs from corner 3 back to corner 0.
    const int side = random.upTo(corners);
    return placeOf(side) + (placeOf(side + 1) - placeOf(side)) * random.real();
}

// Finds the cloud by the type's pointer, not its name. The reference holds only until another
// cloud is added or erased, and a new cloud needs a stage, which `update` has checked.
Emitter::Cloud& Emitter::cloudOf(const std::shared_ptr<const ParticleType>& type) {
    if (const auto found = std::ranges::find(clouds_, type, &Cloud::type); found != clouds_.end())
        return *found;
    return clouds_.emplace_back(Cloud{type, stage()->texture(type->sheet.file).id});
}

void Emitter::onFreed() {
    attachments_.clear();
    clouds_.clear();
}

} // namespace qdl
