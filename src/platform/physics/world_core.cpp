/*
 * Runs one Box2D world and keeps its bodies in step with their display nodes. Each step takes the
 * game's writes from the nodes, moves the bodies, writes their places back, and only then tells
 * listeners of the contacts noted meanwhile. The records own the link between the two sides, and
 * the engine's bodies point back to them through user data. Removal is put off: dead records are
 * swept before and after the step, joints ahead of bodies.
 */
#include "platform/physics/world_core.hpp"

#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qdl {
namespace {

// More iterations hold joints and stacks more firmly, and cost more time in each step.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2BodyType typeOf(BodyKind kind) {
    switch (kind) {
    case BodyKind::dynamic: return b2_dynamicBody;
    case BodyKind::fixed: return b2_staticBody;
    case BodyKind::kinematic: return b2_kinematicBody;
    }
    return b2_dynamicBody;
}

/// The corners of `shape` about the body's position, for a polygon or a box; a circle has none.
Outline cornersOf(const BodyShape& shape, const Node& node) {
    if (const auto* box = std::get_if<Box>(&shape))
        return rectOutline(box->size);
    if (const auto* polygon = std::get_if<Polygon>(&shape))
        return polygon->corners;
    // A shape left unset comes here, as does the fallback in `add`. The size takes the scale
    // without its sign, but the centre keeps it: bounds from 0 to 10 at an `xScale` of -2 give a
    // width of 20 about -10, so from -20 to 0.
    const Rect bounds = node.localBounds();
    const Vec2 scale{std::abs(node.xScale), std::abs(node.yScale)};
    const Vec2 size{bounds.width() * scale.x, bounds.height() * scale.y};
    const Vec2 centre{bounds.centre().x * node.xScale, bounds.centre().y * node.yScale};
    Outline corners = rectOutline(size);
    for (Vec2& corner : corners)
        corner = corner + centre;
    return corners;
}

/// Whether Box2D takes these corners as a polygon of its own: 3 to 8, not all on one line.
bool isUsable(const Outline& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices)
        return false;
    // The sum is twice the signed area: 200 for a square of side 10, and 0 for corners on one
    // line. The sign depends only on the direction of winding, so it is dropped.
    double area = 0;
    for (std::size_t index = 0; index < corners.size(); ++index)
        area += cross(corners[index], corners[(index + 1) % corners.size()]);
    return std::abs(area) > 1e-3;
}

} // namespace

WorldCore::WorldCore(const Console& console, Vec2 gravity)
    : world({static_cast<float>(gravity.x), static_cast<float>(gravity.y)}), console(console) {
    // A default definition makes a static body. Its user data stays 0, which marks it as a body
    // without a record.
    const b2BodyDef still;
    ground = world.CreateBody(&still);
    world.SetContactListener(this);
}

WorldCore::~WorldCore() {
    end();
}

// Makes the engine's body and its one fixture, then the record that ties them to the node. The
// node must exist, as `World::addBody` makes sure.
std::shared_ptr<BodyRecord> WorldCore::add(const Handle<Node>& node, const BodyOptions& options) {
    b2BodyDef definition;
    definition.type = typeOf(options.kind);
    definition.position = toMetres(node->position());
    definition.angle = static_cast<float>(radians(node->rotation));
    definition.gravityScale = static_cast<float>(options.gravityScale);
    definition.linearDamping = static_cast<float>(options.linearDamping);
    definition.angularDamping = static_cast<float>(options.angularDamping);
    b2Body* body = world.CreateBody(&definition);

    b2FixtureDef fixture;
    fixture.density = static_cast<float>(options.density);
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.isSensor = options.isSensor;
    // Both shapes are declared out here because the fixture definition keeps a pointer to one
    // until `CreateFixture`, which makes its own copy.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (const auto* round = std::get_if<Circle>(&options.shape)) {
        circle.m_radius = static_cast<float>(round->radius / pointsPerMetre);
        fixture.shape = &circle;
    } else {
        Outline corners = cornersOf(options.shape, *node);
        if (!isUsable(corners)) {
            console.print("A body of {} corners takes its display object's box instead", corners.size());
            corners = cornersOf({}, *node);
        }
        std::vector<b2Vec2> points;
        std::ranges::transform(corners, std::back_inserter(points), toMetres);
        polygon.Set(points.data(), static_cast<int>(points.size()));
        fixture.shape = &polygon;
    }
    body->CreateFixture(&fixture);

    auto record = std::make_shared<BodyRecord>(body, node, options);
    // Starts from the node's present place, so that the first `takeWrites` does not take it for a
    // write by the game.
    record->placedAt = node->position();
    record->placedRotation = node->rotation;
    // The engine holds a bare pointer, which stays valid because `bodies_` keeps the record until
    // `endBody` has destroyed the body.
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(record.get());
    bodies_.push_back(record);
    if (showsOutlines_)
        drawOutline(*record);
    return record;
}

std::shared_ptr<JointRecord> WorldCore::add(const b2JointDef& definition, Spring spring) {
    auto record = std::make_shared<JointRecord>(world.CreateJoint(&definition), spring);
    // The ground has no record and is passed over, so a touch joint lists only the body that it
    // pulls.
    for (b2Body* body : {definition.bodyA, definition.bodyB})
        if (auto* owner = reinterpret_cast<BodyRecord*>(body->GetUserData().pointer))
            record->bodies.push_back(owner->weak_from_this());
    joints_.push_back(record);
    return record;
}

void WorldCore::step() {
    // Ends what the game removed since the last step, before `takeWrites` reads the nodes.
    sweep();
    takeWrites();
    isStepping_ = true;
    world.Step(static_cast<float>(Physics::stepSeconds), velocityIterations, positionIterations);
    isStepping_ = false;
    // Comes before the report, so that listeners find the nodes where the step has put them.
    placeNodes();
    report();
    sweep();
}

void WorldCore::takeWrites() {
    for (const auto& record : bodies_) {
        const Node& node = *record->node;
        // An exact comparison is enough, because both sides were copied from the same node when it
        // was last placed.
        if (node.position() == record->placedAt && node.rotation == record->placedRotation)
            continue;
        // This sets the body down at the new place and leaves its velocity as it was.
        record->body->SetTransform(toMetres(node.position()), static_cast<float>(radians(node.rotation)));
        record->body->SetAwake(true);
        record->placedAt = node.position();
        record->placedRotation = node.rotation;
    }
}

void WorldCore::placeNodes() {
    for (const auto& record : bodies_) {
        // A step does not move a static body, so its node keeps the exact values that the game
        // gave it.
        if (record->body->GetType() != b2_staticBody) {
            Node& node = *record->node;
            node.setPosition(toPoints(record->body->GetPosition()));
            node.rotation = record->body->GetAngle() * degreesPerRadian;
            // Read back from the node, not from the engine, so that any rounding on the way does
            // not look like a write in `takeWrites`.
            record->placedAt = node.position();
            record->placedRotation = node.rotation;
        }
        // Outside the check above, because a fixed body that the game has moved must take its
        // outline along.
        if (record->outline) {
            record->outline->setPosition(record->placedAt);
            record->outline->rotation = record->placedRotation;
        }
    }
}

// Box2D calls this in the middle of a step, while the world is locked against making or destroying
// bodies, so the contact is only noted for `report`.
void WorldCore::BeginContact(b2Contact* contact) {
    note(contact, CollisionPhase::began);
}

void WorldCore::EndContact(b2Contact* contact) {
    note(contact, CollisionPhase::ended);
}

void WorldCore::note(b2Contact* contact, CollisionPhase phase) {
    // Contacts that end because a body is taken away outside a step are not news to the game.
    if (isStepping_)
        contacts_.push_back({phase, recordOf(contact->GetFixtureA()), recordOf(contact->GetFixtureB())});
}

// The reference is weak, so a noted contact does not keep an ended body's record.
std::weak_ptr<BodyRecord> WorldCore::recordOf(b2Fixture* fixture) {
    auto* record = reinterpret_cast<BodyRecord*>(fixture->GetBody()->GetUserData().pointer);
    return record ? record->weak_from_this() : std::weak_ptr<BodyRecord>();
}

void WorldCore::report() {
    const auto tell = [](const std::weak_ptr<BodyRecord>& to, const std::weak_ptr<BodyRecord>& other,
                         CollisionPhase phase) {
        // Both records are held until the dispatch is over, even if a listener ends the world
        // meanwhile.
        const auto listener = to.lock();
        const auto source = other.lock();
        // Checked again for each telling: if the first body's listener removes either body, the
        // second is not told.
        if (listener && listener->isAlive() && source && source->isAlive())
            listener->collisionListeners.dispatch(Collision{phase, Body(other), source->node});
    };
    // Takes the whole list out first, which leaves `contacts_` empty for the next step.
    const std::vector<Contact> contacts = std::exchange(contacts_, {});
    for (const Contact& contact : contacts) {
        tell(contact.first, contact.second, contact.phase);
        tell(contact.second, contact.first, contact.phase);
    }
}

void WorldCore::sweep() {
    // Joints must go first: Box2D destroys a body's joints along with it, which would leave their
    // records pointing at joints that are gone.
    std::erase_if(joints_, [this](const auto& joint) {
        if (joint->isAlive())
            return false;
        endJoint(*joint);
        return true;
    });
    std::erase_if(bodies_, [this](const auto& body) {
        if (body->isAlive())
            return false;
        endBody(*body);
        return true;
    });
}

// Can be called twice, as when `World` ends the core and the destructor follows: the second call
// finds both lists empty.
void WorldCore::end() {
    for (const auto& joint : joints_)
        endJoint(*joint);
    for (const auto& body : bodies_)
        endBody(*body);
    joints_.clear();
    bodies_.clear();
}

void WorldCore::endJoint(JointRecord& joint) {
    if (joint.joint)
        world.DestroyJoint(std::exchange(joint.joint, nullptr));
}

void WorldCore::endBody(BodyRecord& body) {
    // The pointer is cleared because a handle's caller may hold the record for longer than the
    // body lasts.
    if (body.body)
        world.DestroyBody(std::exchange(body.body, nullptr));
    if (body.outline) // an outline that was never drawn needs no shell made to be removed
        body.outline->remove();
}

void WorldCore::showOutlines(bool shows) {
    // Remembered so that `add` also outlines the bodies that come later.
    showsOutlines_ = shows;
    for (const auto& record : bodies_) {
        if (shows && !record->outline)
            drawOutline(*record);
        else if (!shows && record->outline)
            record->outline->remove();
    }
}

void WorldCore::drawOutline(BodyRecord& body) {
    const Handle<Group> parent = body.node->parent();
    if (!parent)
        return;
    const auto* round = std::get_if<Circle>(&body.options.shape);
    const Outline corners = round ? circleOutline(round->radius) : cornersOf(body.options.shape, *body.node);
    // The outline is a sibling of the node, so the body's position serves it unchanged.
    body.outline = parent->makeAt<Shape>(body.placedAt, corners, Color::black(0));
    body.outline->rotation = body.placedRotation;
    body.outline->strokeWidth = 1.5;
    // Being a sensor is asked first, so a fixed sensor takes the sensor's colour.
    body.outline->strokeColor = body.options.isSensor                  ? Color::hex(0xffd23c)
                                : body.options.kind == BodyKind::fixed ? Color::hex(0x4cb8ff)
                                                                       : Color::hex(0x5ce87a);
}

} // namespace qdl
