/*
 * Carries calls on a joint handle to its Box2D joint, through a weakly held record that is looked
 * up at each call.
 */
#include "platform/physics/joint.hpp"

#include "platform/physics/world_core.hpp"

namespace qdl {

Joint::operator bool() const {
    const auto record = record_.lock();
    return record && record->isAlive();
}

void Joint::setTarget(Vec2 target) const {
    const auto record = record_.lock();
    // The cast below is valid only for a mouse joint, so the type is checked first.
    if (record && record->isAlive() && record->joint->GetType() == e_mouseJoint) {
        static_cast<b2MouseJoint*>(record->joint)->SetTarget(toMetres(target));
        // Body B is the pulled one; asleep, it would not follow the new target.
        record->joint->GetBodyB()->SetAwake(true);
    }
}

double Joint::length() const {
    const auto record = record_.lock();
    if (record && record->isAlive() && record->joint->GetType() == e_distanceJoint)
        return static_cast<b2DistanceJoint*>(record->joint)->GetLength() * pointsPerMetre;
    return 0;
}

Spring Joint::spring() const {
    const auto record = record_.lock();
    return record ? record->spring : Spring{};
}

void Joint::remove() const {
    if (const auto record = record_.lock())
        record->isRemoved = true;
}

} // namespace qdl
