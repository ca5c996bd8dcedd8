/*
 * Plays the punching app with punchMoles, through a full game, a retry and a suspend. The fixture
 * leaves play just begun; a retry brings the opening taps back, so start() has to run again before
 * the bot does.
 */
#include "play/punch_bot.hpp"
#include "play/recordings.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

class PunchingApp : public testing::Test {
protected:
    PunchingApp() {
        openFirstLevel(driver);
        start();
    }

    void start() {
        driver.tap("ok");
        driver.tap(driver.platform().screen.centre());
        driver.frames(1);
    }

    const GpState& state() { return currentPlay(driver).gpState; }

    drive::Driver driver{{.app = "Ylaq"}};
};

TEST_F(PunchingApp, ABotEarnsAStarAndARetryStartsAfresh) {
    const int oneStar = driver.context().GM.tModeStars.at(ModeCode::Ylaq).front();
    // Five taps to spare, as a tap need not score.
    punchMoles(driver, oneStar + 5);
    driver.until("enter_menuGameOver");
    EXPECT_GE(driver.context().saveBox.progress().tlvstars.get(ModeCode::Ylaq, 1), 1);

    driver.tap("retry");
    start();
    punchMoles(driver, 2);
    EXPECT_EQ(state().curScore, 2);
    EXPECT_EQ(state().curWave, 1);
    EXPECT_THAT(driver.state().missing, testing::IsEmpty());
    keepRecording(driver, "Ylaq");
}

TEST_F(PunchingApp, ASuspendDuringTheScrollLeavesAPauseMenuThatWorks) {
    // The pause button cannot be tapped during the scroll, which leaves the suspend as the way
    // into the pause menu.
    ASSERT_TRUE(state().cameraMoving);
    EXPECT_FALSE(driver.canTap("pas"));
    driver.suspend();
    driver.resume();
    driver.wait(2s);
    // Two seconds on, the scroll is still unfinished: the pause holds it.
    EXPECT_TRUE(state().cameraMoving);
    driver.tap("rsm");
    punchMoles(driver, 1);
    EXPECT_EQ(state().curScore, 1);

    driver.tap("pas");
    driver.tap("rst");
    start();
    punchMoles(driver, 1);
    EXPECT_EQ(state().curScore, 1);
}

} // namespace
} // namespace qdl
