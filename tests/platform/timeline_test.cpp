/*
 * Runs timers, transitions and frame listeners on a fake platform and notes in `firedIn` the frame
 * in which each callback came, so that the expectations are lists of frame numbers. There are 60
 * frames to a second, so 100 ms are 6 frames.
 */
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::ElementsAre;

struct TimelineTest : testing::Test, FakePlatform {
    Handle<Group> node = root->make<Group>();
    std::vector<long> firedIn;
    Callback note = [this] { firedIn.push_back(platform.frame()); };
};

TEST_F(TimelineTest, ACountedTimerKeepsItsBeat) {
    platform.plain.repeat(node, 60ms, 5, note);
    wait(1s);
    // The beats fall on multiples of 60 ms, which is 3.6 frames, each rounded up: 3.6, 7.2, 10.8,
    // 14.4 and 18. Counting anew from the frame of each firing would give 4, 8, 12, 16 and 20.
    EXPECT_THAT(firedIn, ElementsAre(4, 8, 11, 15, 18));
}

TEST_F(TimelineTest, FrameListenersSeeWhatTimersDidInTheSameFrame) {
    platform.enterFrame.add(node, note);
    platform.plain.after(node, 0ms, [this] { node->remove(); });
    frames(1);
    EXPECT_THAT(firedIn, testing::IsEmpty());
}

TEST_F(TimelineTest, ATimerCanPauseAndCancelItself) {
    Ticket timer;
    timer = platform.plain.every(node, 0ms, [&] {
        note();
        firedIn.size() == 1 ? timer.pause() : timer.cancel();
    });
    frames(5);
    timer.resume();
    frames(5);
    EXPECT_THAT(firedIn, ElementsAre(1, 6));
}

TEST_F(TimelineTest, ThePauseHoldsOnlyManagedWorkAndASuspendHoldsAll) {
    platform.managed.after(node, 100ms, note);
    platform.plain.after(node, 100ms, note);
    platform.send(SystemEvent::applicationSuspend);
    frames(50);
    platform.send(SystemEvent::applicationResume);
    platform.managed.pause();
    frames(10);
    platform.managed.resume();
    frames(10);
    // The 50 suspended frames do not count in `frame()`: the plain timer still fires in frame 6,
    // and the managed one, held from frame 0 to 10, in frame 16.
    EXPECT_THAT(firedIn, ElementsAre(6, 16));
}

TEST_F(TimelineTest, APauseFromATimerHoldsThoseDueInTheSameFrame) {
    platform.managed.after(node, 0ms, [this] { platform.managed.pause(); });
    platform.managed.after(node, 0ms, note);
    frames(5);
    platform.managed.resume();
    frames(5);
    EXPECT_THAT(firedIn, ElementsAre(6));
}

TEST_F(TimelineTest, ADelayedTransitionStartsFromWhereTheOneBeforeEnded) {
    platform.plain.to(node, {.time = 100ms, .easing = Easing::outElastic, .x = 10, .onComplete = note});
    platform.plain.to(node, {.time = 100ms, .delay = 100ms, .x = 0.1, .onComplete = note});
    wait(150ms);
    // Half-way from 10 to 0.1. A start taken when the transition was requested would be 0 and give
    // 0.05.
    EXPECT_NEAR(node->x, 5.05, 1e-6);
    wait(50ms);
    EXPECT_EQ(node->x, 0.1);
    EXPECT_THAT(firedIn, ElementsAre(6, 12));
}

TEST_F(TimelineTest, CancellingTransitionsSparesTimersAndOtherObjects) {
    const auto other = root->make<Group>();
    platform.plain.to(node, {.time = 50ms, .x = 10, .onComplete = note});
    platform.plain.to(other, {.time = 50ms, .x = 10});
    platform.plain.after(node, 100ms, note);
    platform.plain.cancelTransitions(node);
    wait(100ms);
    EXPECT_EQ(node->x, 0);
    EXPECT_EQ(other->x, 10);
    EXPECT_THAT(firedIn, ElementsAre(6));
}

} // namespace
} // namespace qdl::test
