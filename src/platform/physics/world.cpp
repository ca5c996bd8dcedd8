/*
 * Gives a scene its bodies and joints, checking handles and turning points into metres before it
 * passes them to the shared `WorldCore`. `Physics` knows the core only weakly and steps it while
 * it runs. The joint methods give an empty joint when a body has ended or when both ends are the
 * same body.
 */
#include "platform/physics/world.hpp"

#include "platform/physics/physics.hpp"
#include "platform/physics/world_core.hpp"

#include <limits>

namespace qdl {
namespace {

b2Body* engineBodyOf(const std::shared_ptr<BodyRecord>& record) {
    return record && record->isAlive() ? record->body : nullptr;
}

} // namespace

World::World(Physics& physics, Vec2 gravity) : core_(std::make_shared<WorldCore>(physics.console_, gravity)) {
    // Drops the entries of worlds that have gone, so that the list does not grow with each new
    // scene.
    std::erase_if(physics.worlds_, [](const auto& world) { return world.expired(); });
    physics.worlds_.push_back(core_);
}

World::~World() {
    // `Physics::advance` may still hold the core, so the bodies and joints are ended here and not
    // left to its destructor.
    core_->end();
}

void World::start() {
    core_->isRunning = true;
}

// `Physics::advance` picks the running worlds before it steps any, so a world stopped by another's
// listener still takes its step in that advance.
void World::stop() {
    core_->isRunning = false;
}

void World::setGravity(Vec2 gravity) {
    // Gravity is already in metres, so it is not divided as positions are.
    core_->world.SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

Vec2 World::gravity() const {
    const b2Vec2 gravity = core_->world.GetGravity();
    return {gravity.x, gravity.y};
}

Body World::addBody(const Handle<Node>& node, const BodyOptions& options) {
    if (!node)
        return {};
    return Body(core_->add(node, options));
}

Joint World::addDistanceJoint(const Body& first, const Body& second, Vec2 firstAnchor, Vec2 secondAnchor,
                              Spring spring) {
    b2Body* a = engineBodyOf(first.record());
    b2Body* b = engineBodyOf(second.record());
    if (!a || !b || a == b)
        return {};
    b2DistanceJointDef definition;
    definition.Initialize(a, b, toMetres(firstAnchor), toMetres(secondAnchor)); // rigid, until a spring is given
    if (spring.frequency > 0) {
        b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                          static_cast<float>(spring.dampingRatio), a, b);
        // `Initialize` sets both limits to the anchors' distance, and Box2D ignores the stiffness
        // while the limits are equal. Opening them lets the spring work about its rest length.
        definition.minLength = 0;
        definition.maxLength = std::numeric_limits<float>::max();
    }
    return Joint(core_->add(definition, spring));
}

Joint World::addWeldJoint(const Body& first, const Body& second, Vec2 anchor, Spring spring) {
    b2Body* a = engineBodyOf(first.record());
    b2Body* b = engineBodyOf(second.record());
    if (!a || !b || a == b)
        return {};
    b2WeldJointDef definition;
    definition.Initialize(a, b, toMetres(anchor));
    if (spring.frequency > 0)
        b2AngularStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                           static_cast<float>(spring.dampingRatio), a, b);
    // The spring goes along as it was given, since Box2D keeps only stiffness and damping and
    // `Joint::spring` gives back the frequency.
    return Joint(core_->add(definition, spring));
}

Joint World::addTouchJoint(const Body& body, Vec2 target, const TouchJointOptions& options) {
    b2Body* pulled = engineBodyOf(body.record());
    if (!pulled)
        return {};
    b2MouseJointDef definition;
    // A mouse joint needs two bodies; the ground stands in as the one that does not move.
    definition.bodyA = core_->ground;
    definition.bodyB = pulled;
    definition.target = toMetres(target);
    definition.maxForce = static_cast<float>(options.maxForce);
    b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(options.spring.frequency),
                      static_cast<float>(options.spring.dampingRatio), core_->ground, pulled);
    // Box2D does not wake bodies when a joint is made, so a sleeping body would not feel the pull.
    pulled->SetAwake(true);
    return Joint(core_->add(definition, options.spring));
}

void World::showOutlines(bool shows) {
    core_->showOutlines(shows);
}

} // namespace qdl
