#pragma once

#include "platform/base/geometry.hpp"

#include <memory>

namespace qdl {

struct JointRecord;

/// How a joint gives: a frequency of 0 holds rigidly.
struct Spring {
    double frequency = 0;    ///< hertz
    double dampingRatio = 0; ///< 0 swings for ever, 1 comes to rest without swinging
};

/// Pulls a body towards a target point, as a finger drags it.
struct TouchJointOptions {
    double maxForce = 1000; ///< newtons
    Spring spring{5, 0.7};
};

/// Refers to a joint of a physics world. A joint ends with either of its bodies (before them), its world, or
/// `remove`; after that the handle is false, and calls through it do nothing.
class Joint {
public:
    Joint() = default;
    explicit Joint(std::weak_ptr<JointRecord> record) : record_(std::move(record)) {}

    explicit operator bool() const;

    /// The point that a touch joint pulls towards, in the bodies' space.
    void setTarget(Vec2 target) const;
    /// A distance joint's rest length, in points; 0 for other joints.
    double length() const;
    Spring spring() const;

    void remove() const;

private:
    std::weak_ptr<JointRecord> record_;
};

} // namespace qdl
