/*
 * Drives a particle emitter on a fake platform and checks how many particles live and where their
 * quads are drawn. The fixture hooks the system's update to the enter-frame event, so particles
 * age as the tests advance frames. A test attaches the type before it starts the emitter, then
 * reads the stage's draw list.
 */
#include "fakes/fake_platform.hpp"
#include "platform/particles/particle_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qdl::test {
namespace {

struct ParticlesTest : testing::Test, FakePlatform {
    ParticlesTest() {
        files.write("spark.png", "");
        particles.createType("spark",
                             {{"spark.png", 2, 2}, {1}, {.velocityStart = 60, .alphaStart = 0, .fadeInSpeed = 1}});
        platform.enterFrame.add(root, [this] { particles.update(); });
    }

    ParticleSystem particles{platform.cosmetic};
    Handle<Emitter> emitter = particles.createEmitter("E", root);
};

TEST_F(ParticlesTest, ABurstFliesUpFromWhereTheEmitterWas) {
    emitter->setPosition({100, 100});
    particles.attach("E", "spark", {.rate = 9});
    // A second attach of the same type replaces the first, hence 3 particles below and not 12.
    particles.attach("E", "spark", {.rate = 3});
    emitter->start(true);
    frames(1);
    emitter->x = 300;
    frames(29);

    DrawList list;
    platform.stage.draw(list);
    ASSERT_EQ(list.vertices.size(), 3 * 4);
    // Thirty frames at 60 points a second lift a particle from 100 to 70, and its corner lies 1
    // further out.
    EXPECT_NEAR(list.vertices[0].x, 99, 0.01);
    EXPECT_NEAR(list.vertices[0].y, 69, 0.01);
    wait(600ms);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticlesTest, AnEmittersShapeSpreadsTheParticlesAndTurnsWithIt) {
    emitter->setPosition({100, 100});
    emitter->rotation = 180;
    emitter->emissionShape = {{100, 45}, {100, 135}};
    particles.attach("E", "spark", {.rate = 100});
    emitter->start(true);
    frames(1);

    DrawList list;
    platform.stage.draw(list);
    ASSERT_EQ(list.vertices.size(), 100 * 4);
    const auto [left, right] = std::ranges::minmax(list.vertices, {}, [](const auto& vertex) { return vertex.x; });
    // The shape's points are a distance and an angle: 100 * cos 45 is about 70.7, so x runs from
    // 29.3 to 170.7.
    EXPECT_NEAR(left.x, 30, 10);
    EXPECT_NEAR(right.x, 170, 10);
    EXPECT_TRUE(std::ranges::all_of(list.vertices, [](const auto& vertex) { return std::abs(vertex.y - 30) < 2; }));
}

TEST_F(ParticlesTest, AStreamWaitsForItsDelayAndEndsAfterItsDuration) {
    particles.attach("E", "spark", {.rate = 10, .duration = 450ms, .delay = 100ms});
    emitter->start(false);
    wait(100ms);
    EXPECT_EQ(emitter->particleCount(), 0);
    wait(800ms);
    // Births fall 0, 100, 200, 300 and 400 ms after the delay; the next would miss the 450 ms.
    EXPECT_EQ(emitter->particleCount(), 5);
}

} // namespace
} // namespace qdl::test
