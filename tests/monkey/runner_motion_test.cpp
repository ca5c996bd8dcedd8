/*
 * Checks the runner's motion as plain arithmetic, one call for each frame. Motion::at() supplies
 * the constants for a frame length, steer() changes the speed by them, and nextSequence() and
 * nextZoom() derive the animation and the camera's zoom from that speed. The last test checks the
 * frame lists that the sequence names refer to.
 */
#include "monkey/platformer/runner_motion.hpp"
#include "monkey/platformer/runner_sheet.hpp"

#include <gmock/gmock.h>

namespace qdl::platformer {
namespace {

TEST(RunnerMotion, HoldingRightRunsAfter38FramesAndLevelsOffBelowTheLimit) {
    const Motion motion = Motion::at(1);
    Runner runner{.accelX = motion.acceleration, .isGrounded = true};
    int running = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        steer(runner, motion);
        // Keeps the first frame above the threshold, as later ones find running already set.
        if (running == 0 && runner.velX > motion.runThreshold())
            running = frame;
    }
    EXPECT_NEAR(running, 38, 1);
    EXPECT_NEAR(runner.velX, 4.9, 1e-9);
    // With the key released, 4.9 is used up in about 49 frames, a loss of 0.1 a frame.
    runner.accelX = 0;
    int frames = 0;
    for (; runner.velX > 0; ++frames)
        steer(runner, motion);
    EXPECT_NEAR(frames, 49, 1);
}

TEST(RunnerMotion, AtHalfTheFrameRateEachFrameCountsTwice) {
    const Motion motion = Motion::at(2);
    Runner runner{.accelX = motion.acceleration, .isGrounded = true};
    steer(runner, motion);
    EXPECT_NEAR(runner.velX, 0.4, 1e-9);
    for (int frame = 0; frame < 60; ++frame)
        steer(runner, motion);
    // Speed is counted per frame, so with frames twice as long it levels off near twice the 4.9 of
    // the full rate.
    EXPECT_NEAR(runner.velX, 9.6, 1e-9);
}

TEST(RunnerMotion, TheSequenceFollowsSpeedFacingAndJump) {
    using namespace sequences;
    const Motion motion = Motion::at(1);
    struct Case {
        std::string_view playing;
        double velX;
        bool isJumping;
        std::string_view next;
    };
    // On the ground the sign of the speed decides the facing, and at speed 0 the sequence playing
    // does, so runLeft ends in standLeft. In a jump the facing is kept whatever the speed:
    // walkLeft at 3 becomes jumpLeft. A stand may turn into a run without a walk between, as at
    // -4.
    for (const auto& [playing, velX, isJumping, next] : std::initializer_list<Case>{
             {standRight, 0, false, standRight},
             {standRight, 1, false, walkRight},
             {walkRight, 4, false, runRight},
             {runRight, 0, false, standRight},
             {runLeft, 0, false, standLeft},
             {standRight, -4, false, runLeft},
             {walkLeft, -1, false, walkLeft},
             {jumpLeft, 0, false, standLeft},
             {jumpRight, 2, false, walkRight},
             {walkLeft, 3, true, jumpLeft},
             {standRight, -3, true, jumpRight},
             {jumpRight, -3, true, jumpRight},
         })
        EXPECT_EQ(nextSequence(playing, {.velX = velX, .isJumping = isJumping}, motion), next)
            << playing << " at " << velX;
}

TEST(RunnerMotion, TheZoomWidensAtOnceAndClosesInSteps) {
    const Motion motion = Motion::at(1);
    double zoom = 0.6;
    // At rest the zoom climbs from 0.6 to 0.75 in steps of 0.006, which takes about 25 of the 40
    // updates. After that it has to stay where it is and not overshoot.
    for (int update = 0; update < 40; ++update) {
        const double next = nextZoom(zoom, 0, motion);
        EXPECT_LE(next, 0.75);
        EXPECT_TRUE(next == zoom || std::abs(next - zoom - 0.006) < 1e-12);
        zoom = next;
    }
    EXPECT_NEAR(zoom, 0.75, 0.006);
    // One call is enough in the other direction: at speed 4.9 the zoom drops at once to 0.75 -
    // 0.294 = 0.456.
    EXPECT_NEAR(nextZoom(zoom, 4.9, motion), 0.75 - 0.3 * 4.9 / 5, 1e-12);
}

TEST(RunnerSheet, LeftSequencesPlayTheirRowsMirrorImagesBackwards) {
    const auto all = runnerSequences();
    // The name has to be in the list, as the result of the search is dereferenced directly.
    const auto frames = [&all](std::string_view name) { return std::ranges::find(all, name, &Sequence::name)->frames; };
    EXPECT_EQ(all.front().name, sequences::standRight);
    // The left-facing frames count down from the end of a block of 16, here from 16, 32 and 80,
    // while runRight counts up from 49, the first after 48.
    EXPECT_THAT(frames(sequences::standLeft), testing::ElementsAre(16, 15, 14, 13, 12));
    EXPECT_THAT(frames(sequences::walkLeft), testing::ElementsAre(32, 31, 30, 29, 28, 27, 26, 25));
    EXPECT_THAT(frames(sequences::runRight), testing::ElementsAre(49, 50, 51, 52));
    EXPECT_THAT(frames(sequences::jumpLeft), testing::ElementsAre(80, 79, 78, 77));
}

} // namespace
} // namespace qdl::platformer
