#pragma once

#include "platform/base/listeners.hpp"
#include "platform/display/node.hpp"
#include "platform/display/outline.hpp"

#include <memory>
#include <variant>

namespace qdl {

struct BodyRecord;

enum class BodyKind {
    dynamic,   ///< moved by forces, gravity and contacts
    fixed,     ///< never moves by itself; the game may still place it
    kinematic, ///< moves at its velocity, unmoved by forces
};

/// A circle about the display object's position.
struct Circle {
    double radius = 0; ///< points
};

/// A box centred on the display object's position.
struct Box {
    Vec2 size; ///< points
};

/// A convex polygon of 3 to 8 corners, relative to the display object's position.
struct Polygon {
    Outline corners; ///< points
};

/// The shape of a body; without one, the display object's own box.
using BodyShape = std::variant<std::monostate, Circle, Box, Polygon>;

struct BodyOptions {
    BodyKind kind = BodyKind::dynamic;
    BodyShape shape;
    double density = 1;    ///< kilograms a square metre
    double friction = 0.3; ///< from 0, none
    double bounce = 0.2;   ///< from 0, none, to 1, all the speed back
    /// Reports its contacts, and pushes nothing.
    bool isSensor = false;
    double gravityScale = 1;
    double linearDamping = 0;  ///< per second
    double angularDamping = 0; ///< per second
};

struct Collision;

/// Refers to a body of a physics world. A body ends with its display object, its world, or `remove`; after that
/// the handle is false, and calls through it do nothing.
///
/// Positions and velocities are in the local space of the display object's parent, in points (30 to a metre),
/// y down; angles are degrees, clockwise.
class Body {
public:
    using CollisionListener = std::function<void(const Collision&)>;

    Body() = default;
    explicit Body(std::weak_ptr<BodyRecord> record) : record_(std::move(record)) {}

    explicit operator bool() const;
    Handle<Node> node() const;

    /// Points per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 pointsPerSecond) const;
    /// Degrees per second, clockwise.
    double spin() const;
    void setSpin(double degreesPerSecond) const;
    void setGravityScale(double scale) const;
    void setDamping(double linearPerSecond, double angularPerSecond) const;
    /// A body that is off takes no part in the world, and keeps its place and speed for when it is on again.
    void setEnabled(bool isEnabled) const;
    bool isEnabled() const;

    /// `listener` hears of this body's contacts until `owner` ends.
    Ticket onCollision(Lifetime owner, CollisionListener listener) const;

    /// Ends its joints, then itself, at the end of the world's current step or report.
    void remove() const;

    bool operator==(const Body& other) const {
        return !record_.owner_before(other.record_) && !other.record_.owner_before(record_);
    }

private:
    friend class World;
    std::shared_ptr<BodyRecord> record() const;

    std::weak_ptr<BodyRecord> record_;
};

enum class CollisionPhase { began, ended };

/// A contact of two bodies, told to each of them after the step in which it began or ended.
struct Collision {
    CollisionPhase phase;
    Body other;
    Handle<Node> otherNode;
};

} // namespace qdl
