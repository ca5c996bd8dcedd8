#pragma once

// The engine underneath. Only the files of this folder include this one, so no game sees its headers.
#include "platform/base/console.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/joint.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

namespace qdl {

class WorldCore;

inline constexpr double pointsPerMetre = 30;
inline constexpr double degreesPerRadian = 180 / std::numbers::pi;

inline b2Vec2 toMetres(Vec2 points) {
    return {static_cast<float>(points.x / pointsPerMetre), static_cast<float>(points.y / pointsPerMetre)};
}

inline Vec2 toPoints(const b2Vec2& metres) {
    return Vec2{metres.x, metres.y} * pointsPerMetre;
}

struct BodyRecord;

struct JointRecord {
    JointRecord(b2Joint* of, Spring spring) : joint(of), spring(spring) {}

    b2Joint* joint; ///< none once it has ended
    Spring spring;
    std::vector<std::weak_ptr<BodyRecord>> bodies; ///< it ends with either
    bool isRemoved = false;

    bool isAlive() const;
};

struct BodyRecord : std::enable_shared_from_this<BodyRecord> {
    BodyRecord(b2Body* of, Handle<Node> shown, BodyOptions with)
        : body(of), node(std::move(shown)), options(std::move(with)) {}

    b2Body* body; ///< none once it has ended
    Handle<Node> node;
    BodyOptions options;
    /// Where the world last left the display object: any other value there was written by the game.
    Vec2 placedAt;
    double placedRotation = 0;
    Listeners<const Collision&> collisionListeners;
    Handle<Shape> outline;
    bool isRemoved = false;

    bool isAlive() const { return body != nullptr && !isRemoved && node; }
};

inline bool JointRecord::isAlive() const {
    return joint != nullptr && !isRemoved && std::ranges::all_of(bodies, [](const auto& body) {
               const auto record = body.lock();
               return record && record->isAlive();
           });
}

/// A Box2D world and the records of its bodies and joints, which the handles reach.
class WorldCore final : public b2ContactListener {
public:
    WorldCore(const Console& console, Vec2 gravity);
    ~WorldCore() override;
    WorldCore(const WorldCore&) = delete;
    WorldCore& operator=(const WorldCore&) = delete;

    /// Moves every body that the game placed, steps, moves the display objects, then reports the contacts.
    void step();
    /// Ends the joints, then the bodies, that were removed or lost their display object.
    void sweep();
    /// Ends every joint and body: the world's owner is gone.
    void end();

    std::shared_ptr<BodyRecord> add(const Handle<Node>& node, const BodyOptions& options);
    std::shared_ptr<JointRecord> add(const b2JointDef& definition, Spring spring);
    void showOutlines(bool shows);

    b2World world;
    b2Body* ground = nullptr; ///< what touch joints pull against
    bool isRunning = false;   ///< it steps with the engine's clock
    const Console& console;

private:
    struct Contact {
        CollisionPhase phase;
        std::weak_ptr<BodyRecord> first;
        std::weak_ptr<BodyRecord> second;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void note(b2Contact* contact, CollisionPhase phase);
    void takeWrites();
    void placeNodes();
    void report();
    void endJoint(JointRecord& joint);
    void endBody(BodyRecord& body);
    void drawOutline(BodyRecord& body);
    static std::weak_ptr<BodyRecord> recordOf(b2Fixture* fixture);

    std::vector<std::shared_ptr<BodyRecord>> bodies_;
    std::vector<std::shared_ptr<JointRecord>> joints_;
    std::vector<Contact> contacts_;
    bool isStepping_ = false;
    bool showsOutlines_ = false;
};

} // namespace qdl
