/*
 * Checks when objects, and the work registered in their name, come to an end. Timers, tweens,
 * frame listeners and sounds each name an owner and must stop once it is removed, even through an
 * ancestor. Removal takes effect at once for handles and the tree, but memory is freed only at the
 * end of the frame, so code running inside the object can finish.
 */
#include "fakes/fake_platform.hpp"
#include "platform/base/error.hpp"
#include "platform/display/shape.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::ElementsAre;

struct LifetimeTest : testing::Test, FakePlatform {
    // The group must be declared before the box, whose initialiser uses it.
    Handle<Group> group = root->make<Group>();
    Handle<Shape> box = group->make<Shape>(rectOutline({40, 40}));
};

TEST_F(LifetimeTest, WorkEndsWithItsOwnerWhenAnAncestorIsRemoved) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // With no delay, all of this would be due in the very next frame if removal did not stop it.
    platform.plain.after(box, 0ms, count);
    platform.managed.every(box, 0ms, count);
    platform.plain.to(box, {.time = 0ms, .x = 9, .onComplete = count});
    platform.enterFrame.add(box, count);
    files.write("a.mp3", "");
    ASSERT_TRUE(platform.audio.play({"a.mp3"}, {.owner = box, .onComplete = count}));

    group->remove();
    wait(1s);

    EXPECT_FALSE(box);
    EXPECT_EQ(calls, 0);
    // Reading through the dead handle gives 0, not the tween's target of 9.
    EXPECT_EQ(box->x, 0);
}

TEST_F(LifetimeTest, ATweenThatRemovesItsOwnerDoesNotComplete) {
    platform.plain.tween(box, {.time = 0ms, .onChange = [&](double) { box->remove(); }, .onComplete = [] { FAIL(); }});
    frames(1);
    EXPECT_FALSE(box);
}

TEST_F(LifetimeTest, AnObjectThatRemovesItselfIsFreedAtTheEndOfTheFrame) {
    const std::weak_ptr<Node> memory = box->weak_from_this();
    // The listener holds a handle to the object that owns it; the object is still freed, so that
    // handle does not keep it alive.
    box->onTouch([self = box](const Touch&) { return self->remove(), false; });
    box = {};
    bool hasFallenThrough = false;
    platform.input.touchListeners.add(root, [&](const Touch&) { hasFallenThrough = true; });

    platform.input.touch(TouchPhase::began, {0, 0});
    // The handler returns false, but a touch whose target was removed meanwhile goes no further.
    EXPECT_FALSE(hasFallenThrough);
    EXPECT_TRUE(group->children().empty());
    EXPECT_FALSE(memory.expired());

    frames(1);
    EXPECT_TRUE(memory.expired());
}

TEST_F(LifetimeTest, NothingComesOfCallsThroughADeadOrUnsetHandle) {
    const auto survivor = root->make<Group>();
    group->remove();
    frames(1);

    survivor->insert(box);
    box->toFront();
    EXPECT_TRUE(survivor->children().empty());
    EXPECT_FALSE(group->make<Shape>());
    EXPECT_FALSE(Handle<Group>()->make<Shape>());
}

TEST_F(LifetimeTest, FinishedListenersAreStillFreedAfterOneHasThrown) {
    const auto held = std::make_shared<int>();
    const Ticket thrower = platform.enterFrame.add(box, [held] { throw Error("broken"); });
    EXPECT_THROW(frames(1), Error);
    thrower.cancel();
    frames(1);
    // The listener's copy of held is gone, so the dispatch cut short by the exception did not stop
    // later clean-up.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LifetimeTest, ListenersChangedDuringADispatchTakeEffectAsPromised) {
    std::vector<char> heard;
    Ticket second;
    const Ticket first = platform.enterFrame.add(box, [&] {
        heard.push_back('a');
        second.cancel();
        platform.enterFrame.add(box, [&] { heard.push_back('c'); });
    });
    second = platform.enterFrame.add(box, [&] { heard.push_back('b'); });

    frames(1);
    first.cancel();
    frames(1);
    // A cancel works at once, so b is never heard, while a listener added during the dispatch
    // waits for the next frame. Cancelling the first in between keeps it from adding a second c.
    EXPECT_THAT(heard, ElementsAre('a', 'c'));
}

} // namespace
} // namespace qdl::test
