#include "app/app_table.hpp"
#include "core/sheep_modes.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace qdl {
namespace {

bool hasAppOfItsOwn(ModeCode mode) {
    return std::ranges::any_of(appTable(), [mode](const AppRow& app) { return spelling(app.code) == spelling(mode); });
}

/// Each mode's own app, or the master app for a mode that has none, played by somebody who does not try and is
/// called away again and again.
class Interruptions : public testing::TestWithParam<ModeCode> {
protected:
    Interruptions() {
        if (hasAppOfItsOwn(GetParam())) {
            openFirstLevel(driver);
            return;
        }
        const std::string card = fmt::format("mode.{}", spelling(GetParam()));
        for (const std::string& button : {std::string("language.en"), std::string("play"), card, card,
                                          std::string("theme.1"), std::string("level.1")})
            driver.tap(button); // The first tap on the card buys the mode.
    }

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

    /// Swipes any way now and then, since a racer waits at a fence until it is steered, and a sheep in a maze
    /// stands at a wall until it is turned.
    bool dawdleUntil(const std::function<bool()>& isDone, Millis limit) {
        constexpr std::array ways{drive::Swipe::up, drive::Swipe::down, drive::Swipe::left, drive::Swipe::right};
        for (; !driver.runUntil(isDone, std::min<Millis>(limit, 2s)); limit -= 2s) {
            if (limit <= 2s)
                return false;
            driver.swipe(whim.pick(ways));
        }
        return true;
    }

    void expectTheEnd() {
        EXPECT_TRUE(dawdleUntil([this] { return driver.scene() == GM.scngov; }, 10min));
        EXPECT_EQ(driver.timesLogged("game_over"), 1);
    }

    const GpState& state() { return currentPlay(driver).gpState; }

    drive::Driver driver{{.app = hasAppOfItsOwn(GetParam()) ? std::string(spelling(GetParam())) : "YRBlia"},
                         {.seed = 2}};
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
    const int freshScore = state().curScore; // A harvest shows its crops from the start.
    for (const Millis moment : {0ms, 50ms, 400ms, 1300ms}) {
        startPlay();
        driver.wait(moment);
        ASSERT_TRUE(pause());
        driver.tap("rst");
        ASSERT_TRUE(driver.runUntil([this] { return driver.canTap("ok"); }, 5s));
        EXPECT_EQ(driver.context().globals.gamemode, GetParam());
        EXPECT_EQ(state().Timer, 0);
        EXPECT_EQ(state().curScore, freshScore);
    }
    startPlay();
    expectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Play, Interruptions, testing::ValuesIn(sheepModes),
                         [](const auto& mode) { return std::string(spelling(mode.param)); });

} // namespace
} // namespace qdl
