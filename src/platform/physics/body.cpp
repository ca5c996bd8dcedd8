/*
 * Carries calls on a body handle to the Box2D body behind it, turning points into metres and
 * degrees into radians on the way. The handle holds its record weakly, so each call looks it up
 * again, and on an ended body the setters do nothing and the getters give zero, false or an empty
 * value.
 */
#include "platform/physics/body.hpp"

#include "platform/physics/world_core.hpp"

namespace qdl {

std::shared_ptr<BodyRecord> Body::record() const {
    auto record = record_.lock();
    return record && record->isAlive() ? record : nullptr;
}

Body::operator bool() const {
    return record() != nullptr;
}

// Skips the check for life, so the node can still be asked for while an ended body's record
// exists.
Handle<Node> Body::node() const {
    const auto record = record_.lock();
    return record ? record->node : Handle<Node>();
}

Vec2 Body::velocity() const {
    const auto record = this->record();
    return record ? toPoints(record->body->GetLinearVelocity()) : Vec2{};
}

void Body::setVelocity(Vec2 pointsPerSecond) const {
    if (const auto record = this->record())
        record->body->SetLinearVelocity(toMetres(pointsPerSecond));
}

double Body::spin() const {
    const auto record = this->record();
    return record ? record->body->GetAngularVelocity() * degreesPerRadian : 0;
}

void Body::setSpin(double degreesPerSecond) const {
    if (const auto record = this->record())
        record->body->SetAngularVelocity(static_cast<float>(radians(degreesPerSecond)));
}

void Body::setGravityScale(double scale) const {
    if (const auto record = this->record()) {
        record->body->SetGravityScale(static_cast<float>(scale));
        // Box2D does not wake a body for a new gravity scale, and a sleeping one would hang where
        // it is.
        record->body->SetAwake(true);
    }
}

void Body::setDamping(double linearPerSecond, double angularPerSecond) const {
    if (const auto record = this->record()) {
        record->body->SetLinearDamping(static_cast<float>(linearPerSecond));
        record->body->SetAngularDamping(static_cast<float>(angularPerSecond));
    }
}

void Body::setEnabled(bool isEnabled) const {
    if (const auto record = this->record())
        record->body->SetEnabled(isEnabled);
}

bool Body::isEnabled() const {
    const auto record = this->record();
    return record && record->body->IsEnabled();
}

Ticket Body::onCollision(Lifetime owner, CollisionListener listener) const {
    const auto record = this->record();
    return record ? record->collisionListeners.add(std::move(owner), std::move(listener)) : Ticket();
}

// Only marks the record; `WorldCore::sweep` destroys the body later, so a collision listener may
// call this.
void Body::remove() const {
    if (const auto record = record_.lock())
        record->isRemoved = true;
}

} // namespace qdl
