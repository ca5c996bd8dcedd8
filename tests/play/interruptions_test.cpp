#include "core/sheep_modes.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gtest/gtest.h>

namespace qdl {
namespace {

/// Each mode's own app, played by somebody who does not try and is called away again and again.
class Interruptions : public testing::TestWithParam<ModeCode> {
protected:
    Interruptions() { openFirstLevel(driver); }

    void startPlay() {
        driver.tap("ok");
        driver.suspend(); // Before play there is nothing to pause.
        driver.resume();
        ASSERT_TRUE(driver.runUntil([this] { return GM.playing || (!state().cameraMoving && !GM.resuming); }));
        driver.swipe(drive::Swipe::right);
        ASSERT_TRUE(GM.playing);
        driver.frames(1); // The first rule may hide the pause button for a while.
    }

    /// By the button or by a suspend, in turn. Returns false if the game has ended first.
    bool pause() {
        if (usesButton = !usesButton; usesButton && driver.canTap("pas")) {
            driver.tap("pas");
        } else {
            driver.suspend();
            driver.resume();
        }
        EXPECT_TRUE(driver.runUntil([this] { return GM.pausing || !GM.playing; }, 100ms));
        driver.frames(1);
        return GM.playing;
    }

    /// All that has to stand still during a pause.
    std::vector<double> world() {
        const Play& play = currentPlay(driver);
        const Vec2 camera = play.tileEngine.camera().position();
        std::vector<double> figures{state().curTime, 1.0 * state().curScore, 1.0 * state().Timer, camera.x, camera.y};
        for (const auto& sprite : play.tileEngine.sprites())
            if (sprite)
                figures.insert(figures.end(), {sprite->x, sprite->y});
        return figures;
    }

    /// Swipes up or down now and then, since a racer waits at a fence until it is steered.
    bool dawdleUntil(const std::function<bool()>& isDone, Millis limit) {
        for (; !driver.runUntil(isDone, std::min<Millis>(limit, 2s)); limit -= 2s) {
            if (limit <= 2s)
                return false;
            driver.swipe(whim.oneIn(2) ? drive::Swipe::up : drive::Swipe::down);
        }
        return true;
    }

    void expectTheEnd() {
        EXPECT_TRUE(dawdleUntil([this] { return driver.scene() == GM.scngov; }, 10min));
        EXPECT_EQ(driver.timesLogged("game_over"), 1);
    }

    const GpState& state() { return currentPlay(driver).gpState; }

    drive::Driver driver{{.app = std::string(spelling(GetParam()))}, {.seed = 2}};
    const GameModel& GM = driver.context().GM;
    Random whim{1};
    bool usesButton = false;
};

TEST_P(Interruptions, EveryPauseHoldsTheWorldAndTheGameStillComesToItsEnd) {
    startPlay();
    for (Millis gap = 0ms; pause(); gap = gap * 1.5 + frameTime) {
        const auto before = world();
        driver.tap("rsm");
        driver.wait(3s); // Most of the countdown.
        ASSERT_EQ(world(), before) << "after " << state().Timer << " frames of play";
        ASSERT_TRUE(driver.runUntil([this] { return !GM.pausing; }, 2s));

        const bool hasCrashed = state().shakeTime > 0;
        const auto isWorthAPause = [&] { return !GM.playing || (!hasCrashed && state().shakeTime > 0); };
        dawdleUntil(isWorthAPause, gap);
        ASSERT_LT(gap, 10min);
    }
    expectTheEnd();
}

TEST_P(Interruptions, ARetryStartsAFreshGameThatComesToItsEnd) {
    for (const Millis moment : {0ms, 50ms, 400ms, 1300ms}) {
        startPlay();
        driver.wait(moment);
        ASSERT_TRUE(pause());
        driver.tap("rst");
        ASSERT_TRUE(driver.runUntil([this] { return GM.ingmtut && driver.canTap("ok"); }, 5s));
        EXPECT_EQ(driver.context().globals.gamemode, GetParam());
        EXPECT_EQ(state().Timer, 0);
        EXPECT_EQ(state().curScore, 0);
    }
    startPlay();
    expectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Play, Interruptions, testing::ValuesIn(sheepModes),
                         [](const auto& mode) { return std::string(spelling(mode.param)); });

} // namespace
} // namespace qdl
