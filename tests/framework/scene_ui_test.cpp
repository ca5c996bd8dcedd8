/*
 * Checks the interface that the framework lays over a scene: the pause menu with its panels, the
 * countdown before play goes on, and the requests that a poll picks up from flags in the game
 * model. The PausedGame fixture starts its tests from an open pause menu. Time is moved on with
 * wait(), so each wait has to be long enough for the countdown, fade or poll that it stands for.
 */
#include "framework/game_flow.hpp"
#include "framework/stand_in_app.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qdl::test {
namespace {

// Enters the play scene and pauses it through the button, as a player would. The wait lets the
// menu open, since the tests tap its buttons at once.
struct PausedGame : testing::Test {
    PausedGame() {
        app.enter(app.GM().scngp);
        app.tap("pas");
        app.wait(200ms);
    }

    StandInApp app;
};

TEST_F(PausedGame, HoldsTheGameUntilTheCountdownIsOver) {
    bool hasFired = false;
    // A managed timer far shorter than the countdown. It would fire within the first step if the
    // countdown let managed time run on.
    app.platform().managed.after(app.platform().stage.root(), 100ms, [&] { hasFired = true; });
    app.tap("rsm");
    for (const char* step : {"3", "2", "1", "GO!"}) {
        EXPECT_TRUE(app.shows(step)) << step;
        EXPECT_TRUE(app.GM().pausing);
        EXPECT_FALSE(hasFired);
        EXPECT_TRUE(app.buttons().empty());
        app.wait(1s);
    }
    // The four steps have taken 4 s; the rest is for the held timer, which still has its 100 ms to
    // run.
    app.wait(200ms);
    EXPECT_FALSE(app.GM().pausing);
    EXPECT_TRUE(app.GM().resuming && hasFired && app.canTap("pas"));
}

TEST_F(PausedGame, AFingerLeftOnTheSideMenuDoesNothingDuringTheCountdown) {
    const auto buttons = app.buttons();
    // The place is taken while the side menu is still open, because no buttons are listed during
    // the countdown. Finger 1 holds "rst" while another taps "rsm"; lifting it must not start a
    // second game.
    const Vec2 retry = std::ranges::find(buttons, "rst", &drive::SeenButton::name)->box.centre();
    app.down(retry, 1);
    app.tap("rsm");
    app.up(retry, 1);
    app.wait(5s);
    EXPECT_EQ(app.gamesStarted, 1);
}

TEST_F(PausedGame, ShowsOnePanelAtATimeAndForgetsItWithTheScene) {
    // Binds the model by reference, so each call reads the flags as they are then.
    const auto flags = [&GM = app.GM()] { return std::tuple(GM.ads_show, GM.hlpshow, GM.stnshow); };
    EXPECT_EQ(flags(), std::tuple(true, false, false));
    app.tap("stn");
    app.tap("hlp");
    EXPECT_EQ(flags(), std::tuple(false, true, false));
    EXPECT_FALSE(app.canTap("rat"));
    EXPECT_TRUE(app.canTap("ccl")); // Every panel closes with it.

    app.tap("rst");
    app.wait(1100ms);
    EXPECT_EQ(app.gamesStarted, 2);
    EXPECT_EQ(flags(), std::tuple(false, false, false));
    EXPECT_FALSE(app.GM().pausing);
}

TEST_F(PausedGame, RetryGoesThroughTheMenuWhenThatMustStartTheLevel) {
    app.GM().quickStart = QuickStart{ModeCode::Ypol, 3};
    app.tap("rst");
    app.wait(1100ms);
    EXPECT_EQ(app.scene(), app.GM().scnmnu);
    EXPECT_TRUE(app.GM().quickStart);
}

TEST_F(PausedGame, ChangingTheLanguageLeavesNothingPaused) {
    // Set beforehand so that the last check means something: an empty quickStart would pass even
    // if the language change did not clear it.
    app.GM().quickStart = QuickStart{};
    app.tap("stn");
    app.tap("language");
    app.tap("language.zh-Hant");
    app.tap("stn");
    EXPECT_TRUE(app.shows("繁體中文"));
    EXPECT_EQ(app.saveBox().lngset, Language::zhHant);
    EXPECT_FALSE(app.GM().pausing || app.platform().managed.isPaused() || app.GM().quickStart);
}

TEST_F(PausedGame, TheCountdownAndThePollEndWithTheirScene) {
    app.tap("rsm");
    app.enter(app.GM().scngov);
    // The game-over scene has no interface of its own to serve this flag. Were the play scene's
    // poll still alive, the flag would be cleared within the 5 s, which also outlast the 4 s
    // countdown.
    app.GM().doShowPause = true;
    app.wait(5s);
    EXPECT_FALSE(app.hasPrinted("resumeGame called"));
    EXPECT_TRUE(app.GM().doShowPause);
    resumeGame(app.context());
    EXPECT_FALSE(app.GM().pausing);
}

TEST(SceneUi, RequestsAreServedOneATick) {
    StandInApp app;
    app.enter(app.GM().scngp);
    // Two requests are pending at once. The pause comes first and must leave the failure waiting
    // for a later tick instead of dropping it.
    app.GM().doShowFail = true;
    app.suspend();
    app.resume();
    ASSERT_TRUE(app.runUntil([&] { return app.GM().pausing; }, 100ms));
    EXPECT_TRUE(app.GM().doShowFail);
    app.wait(100ms);
    EXPECT_TRUE(app.canTap("rst") && app.canTap("rtn"));
    EXPECT_FALSE(app.GM().doShowFail || app.canTap("nxt") || app.canTap("pas"));
}

TEST(SceneUi, QuickTapsLeaveAButtonAtItsSize) {
    StandInApp app;
    // Looks the button up anew on each call, as buttons() gives only what is seen at that moment.
    // "stn" must be on the screen, for the search result is used directly.
    const auto width = [&] {
        const auto buttons = app.buttons();
        return std::ranges::find(buttons, "stn", &drive::SeenButton::name)->box.width();
    };
    const double before = width();
    // The taps come faster than the button's animation can settle. If a press took the current,
    // shrunken size as its resting size, the button would end up smaller.
    for (int taps = 0; taps < 4; ++taps)
        app.tap("stn");
    app.wait(1s);
    EXPECT_DOUBLE_EQ(width(), before);
}

TEST(SceneUi, TheEffectsSliderLeavesTheMusicAlone) {
    StandInApp app;
    app.tap("stn");
    app.tap("slider.sfx");
    EXPECT_DOUBLE_EQ(app.saveBox().volsfx, 0.5);
    // The channel after the first unreserved one follows the effects volume; the first unreserved
    // one must keep its 0.75.
    EXPECT_DOUBLE_EQ(app.platform().audio.volume(reservedChannels + 1), 0.5);
    EXPECT_DOUBLE_EQ(app.platform().audio.volume(reservedChannels), 0.75);
}

} // namespace
} // namespace qdl::test
