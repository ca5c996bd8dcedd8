/*
 * Steps Box2D worlds through a fake platform and checks what their bodies do to the display nodes
 * that they carry. The fixture hangs a ball and a fixed floor in one layer and starts the world,
 * and the tests then advance frames and read positions back from the nodes. Lengths are in points,
 * 30 to the metre, while gravity is in metres, so expected values convert between the two. Bodies
 * and joints are handles that turn false when their node, body or world ends, and several tests
 * end one of these in the middle of a run.
 */
#include "fakes/fake_platform.hpp"
#include "platform/display/shape.hpp"
#include "platform/physics/world.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

/// A ball above a floor, in a layer that the test may move.
struct PhysicsTest : testing::Test, FakePlatform {
    // A world does not step until it is started, so without this the ball would hang still in the
    // tests.
    PhysicsTest() { world.start(); }

    Handle<Group> layer = root->make<Group>();
    World world{platform.physics, {0, 10}};
    Handle<Node> ball = layer->makeAt<Group>({100, 0});
    Handle<Node> floor = layer->makeAt<Group>({100, 300});
    // Without bounce the ball stays down once it lands, so the contact with the floor begins just
    // once.
    Body ballBody = world.addBody(ball, {.shape = Circle{10}, .bounce = 0});
    Body floorBody = world.addBody(floor, {.kind = BodyKind::fixed, .shape = Box{{300, 20}}, .bounce = 0});

    /// Each collision told to the ball, with the frame that it was told in.
    std::vector<std::pair<CollisionPhase, long>> heardByBall;

    // The owner bounds the life of the listener: when it goes, the ball's collisions are no longer
    // recorded.
    void listenToBall(Lifetime owner) {
        ballBody.onCollision(
            owner, [this](const Collision& collision) { heardByBall.emplace_back(collision.phase, platform.frame()); });
    }
};

TEST_F(PhysicsTest, ABodyFallsInItsGroupsSpaceAndMovingTheGroupMovesNoBody) {
    // The layer travels 300 points to the left in 60 frames, yet the ball's x within the layer has
    // to stay at 100.
    platform.enterFrame.add(layer, [this] { layer->x -= 5; });
    frames(60);
    // One second at 10 m/s2, in steps of 1/60 s: 10 / 3600 * (60 * 61 / 2) metres of 30 points.
    EXPECT_THAT(ball->y, DoubleNear(152.5, 0.05));
    EXPECT_THAT(ball->x, DoubleNear(100, 1e-4));               // Box2D keeps single precision
    // After one second at 10 m/s2 the speed is 10 m/s, times 30 points to the metre.
    EXPECT_THAT(ballBody.velocity().y, DoubleNear(300, 0.05)); // points per second
}

TEST_F(PhysicsTest, WritingAPositionMovesTheBodyAndWakesIt) {
    // With no gravity nothing moves the ball, which lets it fall asleep. If the write to the node
    // did not wake the body, the single step below would leave it where it was put.
    ballBody.setGravityScale(0);
    frames(200); // long enough for Box2D to put a body that stands still to sleep
    ball->setPosition({40, 250});
    ballBody.setGravityScale(1);
    frames(1);
    EXPECT_THAT(ball->x, DoubleNear(40, 1e-4));
    // The first step brings the speed to 10 / 60 m/s and moves the ball by a sixtieth of that, 10
    // / 3600 m or 0.083 points.
    EXPECT_THAT(ball->y, DoubleNear(250 + 10.0 / 3600 * 30, 1e-4));
}

TEST_F(PhysicsTest, VelocityIsInPointsPerSecondAndSpinInDegrees) {
    ballBody.setGravityScale(0);
    ballBody.setVelocity({132, -30});
    ballBody.setSpin(90);
    frames(60);
    // One second at 132 points a second, from x = 100.
    EXPECT_THAT(ball->x, DoubleNear(232, 1e-3));
    EXPECT_THAT(ball->y, DoubleNear(-30, 1e-3));
    EXPECT_THAT(ball->rotation, DoubleNear(90, 1e-3));
}

TEST_F(PhysicsTest, ThePauseAndASuspendHoldTheWorld) {
    frames(10);
    const double height = ball->y;
    platform.physics.pause();
    frames(30);
    platform.physics.resume();
    // The suspend comes after the pause has been lifted and before another frame runs, so the
    // height that is compared below has to survive both holds, each working by itself.
    platform.send(SystemEvent::applicationSuspend);
    frames(30);
    EXPECT_EQ(ball->y, height);
    platform.send(SystemEvent::applicationResume);
    frames(1);
    EXPECT_GT(ball->y, height);
}

TEST_F(PhysicsTest, EachWorldStepsFromItsStartToItsStopAndThePauseHoldsThemAll) {
    // It shares the physics service with the fixture's world but has its own start and stop. The
    // pause belongs to the service and so reaches both.
    World other{platform.physics, {0, 10}};
    const auto stone = layer->makeAt<Group>({300, 0});
    other.addBody(stone, {.shape = Circle{10}});
    frames(10);
    EXPECT_EQ(stone->y, 0) << "a world that has not started";
    EXPECT_GT(ball->y, 0);
    other.start();
    world.stop();
    // Taken after the stop with no frame in between, so one further step of the stopped world
    // would show.
    const double ballAt = ball->y;
    frames(10);
    EXPECT_GT(stone->y, 0);
    EXPECT_EQ(ball->y, ballAt) << "a world that has stopped";
    platform.physics.pause();
    const double stoneAt = stone->y;
    frames(10);
    EXPECT_EQ(stone->y, stoneAt);
    platform.physics.resume();
    frames(1);
    EXPECT_GT(stone->y, stoneAt);
}

TEST_F(PhysicsTest, AContactIsToldToBothBodiesAfterItsStepAndOnlyToLiveOwners) {
    listenToBall(layer);
    // This owner is removed before the ball lands, so a listener that outlived its owner would
    // fail the test when the floor is hit.
    auto gone = layer->make<Group>();
    std::vector<Handle<Node>> heardByFloor;
    floorBody.onCollision(layer, [&](const Collision& collision) { heardByFloor.push_back(collision.otherNode); });
    floorBody.onCollision(gone, [&](const Collision&) { ADD_FAILURE() << "its owner is gone"; });
    gone->remove();
    // The fall of 280 points takes about 1.4 seconds, some 82 frames, which leaves time for a
    // second report to show up if resting contact caused one.
    frames(120);
    ASSERT_THAT(heardByBall, ElementsAre(Pair(CollisionPhase::began, testing::Gt(0))));
    EXPECT_THAT(heardByFloor, ElementsAre(ball));
    EXPECT_THAT(ball->y, DoubleNear(280, 1)); // resting on the floor's top at 290
}

TEST_F(PhysicsTest, ASensorIsToldOfContactsAndPushesNothing) {
    auto gate = layer->makeAt<Group>({100, 150});
    // The gate spans y from 148 to 152, so the ball of radius 10 touches it from about y = 138 to
    // y = 162.
    const Body gateBody = world.addBody(gate, {.kind = BodyKind::fixed, .shape = Box{{300, 4}}, .isSensor = true});
    std::vector<CollisionPhase> heard;
    gateBody.onCollision(layer, [&](const Collision& collision) { heard.push_back(collision.phase); });
    frames(75);
    EXPECT_THAT(heard, ElementsAre(CollisionPhase::began, CollisionPhase::ended));
    // Unhindered, 75 steps make 10 / 3600 * (75 * 76 / 2) * 30 = 237.5 points: well past the gate
    // and still short of the floor.
    EXPECT_GT(ball->y, 160);
}

TEST_F(PhysicsTest, RemovingBodiesInsideAReportEndsThemAfterIt) {
    int reports = 0;
    ballBody.onCollision(layer, [&](const Collision& collision) {
        ++reports;
        // The floor loses its body but keeps its node, while the ball goes with its node. Both
        // handles must turn false at once, inside the callback, although the world is still busy
        // with its reports.
        collision.other.remove();
        ball->remove();
        EXPECT_FALSE(ballBody);
        EXPECT_FALSE(collision.other);
    });
    frames(120);
    EXPECT_EQ(reports, 1);
    ballBody.setVelocity({1, 1}); // through dead handles, nothing happens
    floorBody.remove();
    // A dead handle answers with a zero velocity.
    EXPECT_EQ(ballBody.velocity(), (Vec2{}));

    auto second = layer->makeAt<Group>({100, 0});
    world.addBody(second, {.shape = Circle{10}});
    frames(120);
    // With the floor's body gone, 120 steps of free fall reach 605 points; a body left behind
    // would have stopped the ball at 280.
    EXPECT_GT(second->y, 400); // the floor has gone
}

TEST_F(PhysicsTest, ARigidDistanceJointHoldsItsLength) {
    // The anchors are the two nodes' positions, 300 points apart, and that distance becomes the
    // length of the joint.
    const Joint rope = world.addDistanceJoint(floorBody, ballBody, floor->position(), ball->position());
    // The ball stands straight above its anchor, so the push sideways makes it topple along a
    // circle. Under gravity alone the distance would shrink.
    ballBody.setVelocity({90, 0});
    frames(120);
    EXPECT_THAT(length(ball->position() - floor->position()), DoubleNear(300, 0.5));
    EXPECT_THAT(rope.length(), DoubleNear(300, 1e-3));
}

TEST_F(PhysicsTest, ASpringyDistanceJointSwingsAboutItsLength) {
    world.setGravity({0, 0});
    const Joint tether = world.addDistanceJoint(floorBody, ballBody, floor->position(), ball->position(), {1.5, 0.2});
    // The push points away from the floor. Even undamped, a spring of 1.5 Hz would stretch by 300
    // / (2 * pi * 1.5), about 32 points, so the peak stays near or below 332 and within the
    // bounds.
    ballBody.setVelocity({0, -300});
    double farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        farthest = std::max(farthest, length(ball->position() - floor->position()));
    }
    EXPECT_GT(farthest, 310);
    EXPECT_LT(farthest, 400);
    EXPECT_THAT(tether.spring().frequency, 1.5);
}

TEST_F(PhysicsTest, AWeldJointMovesTwoBodiesAsOne) {
    world.setGravity({0, 0});
    auto hand = layer->makeAt<Group>({130, 0});
    const Body handBody = world.addBody(hand, {.shape = Box{{20, 20}}});
    // The anchor lies midway between the ball at 100 and the hand at 130. The returned handle is
    // dropped and the joint lives on, since it belongs to the world.
    world.addWeldJoint(ballBody, handBody, {115, 0});
    // The hand alone is pushed, so the way that the ball travels comes through the weld.
    handBody.setVelocity({0, 60});
    frames(60);
    EXPECT_THAT(length(hand->position() - ball->position()), DoubleNear(30, 0.1));
    EXPECT_GT(ball->y, 5);
}

TEST_F(PhysicsTest, ASoftWeldLetsTheBodiesTurnAndSwingsThemBackWhereARigidOneHolds) {
    world.setGravity({0, 0});
    struct Case {
        // The bounds are in degrees: half a radian is 28.6, which lies between 25 and 33. A
        // default spring has frequency 0 and makes the weld rigid, so that case may turn by half a
        // degree at most.
        Spring spring;
        double leastTurn;
        double mostTurn;
    };
    // Turning about its own middle at 180 degrees a second, on a spring of 1 Hz: 180 / 360 of a radian each way.
    for (const Case& each : {Case{{1, 0}, 25, 33}, Case{{}, 0, 0.5}}) {
        auto holder = layer->makeAt<Group>({70, 40});
        auto held = layer->makeAt<Group>({70, 40});
        const Body fixed = world.addBody(holder, {.kind = BodyKind::fixed, .shape = Circle{5}});
        const Body swinging = world.addBody(held, {.shape = Box{{40, 10}}});
        // Welded at its own centre, the box turns in place and does not swing around an anchor to
        // one side.
        world.addWeldJoint(fixed, swinging, held->position(), each.spring);
        swinging.setSpin(180);
        double farthest = 0;
        double least = 0;
        for (int frame = 0; frame < 60; ++frame) { // a whole swing of 1 Hz
            frames(1);
            farthest = std::max(farthest, held->rotation);
            least = std::min(least, held->rotation);
        }
        SCOPED_TRACE(each.spring.frequency);
        EXPECT_GE(farthest, each.leastTurn);
        EXPECT_LE(farthest, each.mostTurn);
        if (each.spring.frequency > 0) {
            EXPECT_LT(least, -each.leastTurn / 2) << "undamped, it swings back past its rest";
        }
        // Removing the nodes ends their bodies and the weld, so the next case does not start on
        // top of this one.
        holder->remove();
        held->remove();
    }
}

TEST_F(PhysicsTest, ADenserBodyGivesLessToTheSamePull) {
    world.setGravity({0, 0});
    std::vector<double> travelled;
    for (const double density : {1.0, 4.0}) {
        auto box = layer->makeAt<Group>({40, 100});
        const Body body = world.addBody(box, {.shape = Box{{30, 30}}, .density = density});
        const Joint drag = world.addTouchJoint(body, box->position(), {.maxForce = 2});
        // The target is 300 points off, far enough that the pull stays at its limit for the whole
        // half second.
        drag.setTarget({340, 100});
        frames(30);
        travelled.push_back(box->x - 40);
        box->remove();
    }
    EXPECT_GT(travelled[0], 0);
    // The same size at four times the density has four times the mass, so the same force gives a
    // quarter of the acceleration and a quarter of the way.
    EXPECT_NEAR(travelled[1], travelled[0] / 4, travelled[0] * 0.02); // the force is at its limit all the way
}

TEST_F(PhysicsTest, ATouchJointPullsTowardsItsTargetWithinItsForce) {
    world.setGravity({0, 0});
    Joint drag = world.addTouchJoint(ballBody, ball->position(), {.maxForce = 1000});
    drag.setTarget({160, 40});
    frames(90);
    EXPECT_THAT(length(ball->position() - Vec2{160, 40}), testing::Lt(2));

    // Assigning a new joint to the handle would not end the old one, and the strong pull would go
    // on beside the weak one.
    drag.remove();
    drag = world.addTouchJoint(ballBody, ball->position(), {.maxForce = 0.01});
    drag.setTarget({160, 200});
    frames(30);
    EXPECT_LT(ball->y, 50); // too weak to drag it far
}

TEST_F(PhysicsTest, JointsEndWithTheirBodiesAndHandlesOutliveNothing) {
    Joint rope = world.addDistanceJoint(floorBody, ballBody, floor->position(), ball->position());
    // Removing the node takes its body along, and the body takes the joint, although the floor at
    // the other end lives on.
    ball->remove();
    EXPECT_FALSE(ballBody);
    EXPECT_FALSE(rope);
    frames(2);
    // Calls through a dead handle must do nothing, even after frames have run since the joint
    // ended.
    rope.setTarget({0, 0});
    rope.remove();

    // Held by a pointer so that the test can end the world while handles to its body and joint are
    // still around.
    auto other = std::make_unique<World>(platform.physics, Vec2{0, 10});
    auto box = layer->make<Group>();
    const Body boxBody = other->addBody(box, {.shape = Box{{10, 10}}});
    const Joint pin = other->addTouchJoint(boxBody, {});
    other.reset();
    EXPECT_FALSE(boxBody);
    EXPECT_FALSE(pin);
    boxBody.setVelocity({5, 5});
    pin.setTarget({5, 5});
    frames(2);
    EXPECT_EQ(box->position(), (Vec2{}));
}

TEST_F(PhysicsTest, AWorldEndedInsideAReportStaysWholeUntilItsStepIsOver) {
    auto other = std::make_unique<World>(platform.physics, Vec2{0, 10});
    other->start();
    const auto stone = layer->makeAt<Group>({300, 0});
    const auto ledge = layer->makeAt<Group>({300, 100});
    const Body stoneBody = other->addBody(stone, {.shape = Circle{10}, .bounce = 0});
    other->addBody(ledge, {.kind = BodyKind::fixed, .shape = Box{{60, 20}}});
    int reports = 0;
    stoneBody.onCollision(layer, [&](const Collision&) {
        ++reports;
        // This destroys the world from within its own step, so the step has to finish on state
        // that outlives the World object. The listener's owner is the layer, which stays.
        other.reset(); // as a scene that leaves on a crash ends its world
    });
    frames(120);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(stoneBody);
    // The node outlives its body and keeps the last position; with no world to move it, ten more
    // frames change nothing.
    const double resting = stone->y;
    frames(10);
    EXPECT_EQ(stone->y, resting);
}

TEST_F(PhysicsTest, ABodyThatIsOffTakesNoPart) {
    listenToBall(layer);
    ballBody.setEnabled(false);
    frames(120);
    // A disabled body does not fall. Once it is on again it needs some 82 frames to reach the
    // floor, so the contact comes within the second run.
    EXPECT_EQ(ball->y, 0);
    ballBody.setEnabled(true);
    frames(120);
    EXPECT_EQ(heardByBall.size(), 1U);
}

TEST_F(PhysicsTest, OutlinesFollowTheirBodiesAndGoWithThem) {
    world.showOutlines(true);
    // Outlines are shapes in the same layer as their nodes, told apart by position, which works
    // because the ball and the floor are never in the same place.
    const auto outlineOf = [this](const Handle<Node>& node) {
        Handle<Shape> found;
        for (const auto& child : layer->children())
            if (auto shape = child.as<Shape>(); shape && shape->position() == node->position())
                found = shape;
        return found;
    };
    frames(30);
    const Handle<Shape> ballOutline = outlineOf(ball);
    ASSERT_TRUE(ballOutline);
    // A clear fill leaves the line alone, so the outline does not cover the node.
    EXPECT_EQ(ballOutline->fill.a, 0);
    ball->remove();
    // The outline may take until the next frame to go, so the handle is checked after one.
    frames(1);
    EXPECT_FALSE(ballOutline);
}

/// The heights of a ball that bounces on a slope, frame by frame.
std::vector<double> flight() {
    // Platform, world and nodes are built afresh in each call, so nothing from one run can reach
    // the next.
    FakePlatform run;
    World world{run.platform.physics, {0, 26}};
    world.start();
    auto layer = run.root->make<Group>();
    auto ball = layer->makeAt<Group>({50, 0});
    auto slope = layer->makeAt<Group>({100, 200});
    slope->rotation = 20;
    world.addBody(ball, {.shape = Circle{18}, .bounce = 0.6});
    world.addBody(slope, {.kind = BodyKind::fixed, .shape = Box{{400, 10}}});
    std::vector<double> heights;
    for (int frame = 0; frame < 300; ++frame) {
        run.frames(1);
        heights.push_back(ball->y);
    }
    return heights;
}

TEST(PhysicsReplayTest, ARunIsAPureFunctionOfItsInputs) {
    // All 300 heights are compared exactly, without a tolerance: a difference in the last bit at
    // any bounce would fail.
    EXPECT_EQ(flight(), flight());
}

} // namespace
} // namespace qdl::test
