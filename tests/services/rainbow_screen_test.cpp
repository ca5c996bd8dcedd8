#include "fakes/fake_platform.hpp"
#include "services/effects/rainbow_screen.hpp"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

struct Rainbow : testing::Test, FakePlatform {
    int framesToTheEnd() {
        int count = 0;
        for (; rainbow.isRunning() && count < 1000; ++count)
            frames(1);
        return count;
    }

    RainbowScreen rainbow{platform};
    Handle<Node> overlay = root->children().back();
};

TEST_F(Rainbow, EndsAtOrPastItsDurationAndFadesAway) {
    for (const auto& [duration, length] : {std::pair(300, 299), {2, 1}, {1, 1}, {0, 1}}) {
        rainbow.start({.duration = duration});
        EXPECT_EQ(framesToTheEnd(), length) << duration;
        wait(1s);
        EXPECT_EQ(overlay->alpha, 0);
    }
}

TEST_F(Rainbow, APauseHoldsTheCountAndANeedlessResumeDoesNotHurryIt) {
    rainbow.start({.duration = 100});
    rainbow.resume();
    frames(40);
    rainbow.pause();
    frames(200);
    rainbow.resume();
    EXPECT_EQ(framesToTheEnd(), 59);
}

TEST_F(Rainbow, NoColourComesTwiceInARow) {
    rainbow.start({.duration = 1000, .colorChangeTime = 100ms});
    wait(100ms);
    for (int change = 0; change < 100; ++change) {
        const Color before = overlay->fill;
        wait(100ms);
        ASSERT_NE(overlay->fill, before);
    }
}

} // namespace
} // namespace qdl::test
