#pragma once

#include "platform/physics/body.hpp"
#include "platform/physics/joint.hpp"

#include <memory>

namespace qdl {

class Physics;
class WorldCore;

/// The bodies and joints of one scene. Make it a member of the scene: it ends with it, and so do they. It steps
/// from `start` to `stop`, while the engine is not paused.
///
/// A world's bodies share one space: the local space of their display objects' parent, which may move as it
/// likes without moving them. Gravity is in metres a second squared, y down; 30 points make a metre.
class World {
public:
    World(Physics& physics, Vec2 gravity);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void start();
    void stop();

    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    /// Gives `node` a body at its position and rotation. From then on the body moves the node, and writing the
    /// node's position or rotation moves the body.
    Body addBody(const Handle<Node>& node, const BodyOptions& options = {});
    /// Holds the two anchor points, in the bodies' space, at their distance apart; a spring lets it give.
    Joint addDistanceJoint(const Body& first, const Body& second, Vec2 firstAnchor, Vec2 secondAnchor,
                           Spring spring = {});
    /// Holds the two bodies together at `anchor`; a spring lets them turn against each other.
    Joint addWeldJoint(const Body& first, const Body& second, Vec2 anchor, Spring spring = {});
    /// Pulls `body`, by the point of it that lies at `target` now, towards the joint's target.
    Joint addTouchJoint(const Body& body, Vec2 target, const TouchJointOptions& options = {});

    /// Draws each body's outline over its display object: a view for finding faults, which a game shows only when
    /// asked to.
    void showOutlines(bool shows);

private:
    std::shared_ptr<WorldCore> core_;
};

} // namespace qdl
