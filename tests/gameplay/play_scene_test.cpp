/*
 * Drives the play scene through its life, from reading a swipe to pausing, restarting and handing
 * over at the end, with a small check of the table lookup by edition. The scene tests start a game
 * through the driver, act with taps, swipes and waits, and read the outcome from the play state,
 * the save box, the log or the name of the scene. The order of taps, frames and waits is part of
 * what they test, since several cases turn on an event that falls into the middle of another.
 * Scores and times are often written straight into the state to spare a long game.
 */
#include "fakes/fake_platform.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/scene/swipe_reader.hpp"
#include "modes/sheep_objects.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace qdl {
namespace {

using drive::Driver;
using drive::Swipe;

// Returns false when the limit passes first, so that a caller can report the failure with its own
// message.
bool reaches(Driver& driver, const std::string& scene, Millis limit) {
    return driver.runUntil([&] { return driver.scene() == scene; }, limit);
}

TEST(Swipe, NeedsMoreThan32PointsAndTakesTheLongerAxis) {
    // 32 on both axes is still no swipe, while 33 on one is. A tie such as (40, 40) goes to the
    // vertical axis.
    const std::pair<Vec2, std::optional<Direction>> cases[]{
        {{32, -32}, std::nullopt}, {{33, 0}, Direction::r},    {{0, -33}, Direction::u},
        {{40, 40}, Direction::d},  {{-50, -20}, Direction::l},
    };
    for (const auto& [stroke, direction] : cases) {
        // A new state and reader for each stroke, so that no direction is left over from the one
        // before.
        GpState state;
        SwipeReader reader;
        reader.onTouch({TouchPhase::began, {100, 100}}, state);
        reader.onTouch({TouchPhase::ended, Vec2{100, 100} + stroke}, state);
        EXPECT_EQ(state.dswp, direction);
        // Holds for the stroke without a direction too: a plain tap is enough to ask for the
        // start.
        EXPECT_EQ(state.gamestart, GameStart::requested);
    }
}

TEST(ByEdition, ALaterEditionTakesTheLastRowAndAnEmptyTableDoesNotBuild) {
    static_assert(!std::is_constructible_v<ByEdition<int>, const std::array<int, 0>&>);
    static constexpr std::array rows{10, 20};
    const ByEdition<int> table = rows;
    // Editions outside the table are held to its ends: -1 reads the first row and 5 the last.
    for (const auto& [edition, row] : {std::pair{-1, 10}, {0, 10}, {1, 20}, {5, 20}})
        EXPECT_EQ(table.of(edition), row) << edition;
}

TEST(PlayScene, DebugKeysSteerWithoutStartingPlay) {
    Driver driver({.debug = {"KeyControl"}});
    const Play& play = startGame(driver);
    driver.platform().input.arrowListeners.dispatch("left");
    EXPECT_EQ(play.gpState.dswp, Direction::l);
    // The direction is taken as if swiped, yet the game still waits for its start.
    EXPECT_TRUE(play.gpState.nswp && play.isWaiting());
}

// The grazing prompt aims for 3100 ms after its camera tour, so a ring a second would go on well into play.
TEST(PlayScene, TheAimingRingGoesWithTheStartPrompt) {
    for (const ModeCode mode : {ModeCode::Ydov, ModeCode::Ypol}) {
        Driver driver;
        const Play& play = startGame(driver, {.mode = mode});
        const auto ring = play.particles.emitter("E15");
        // The ring has to be showing before the tap, or its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(driver.runUntil([&] { return ring->particleCount() > 0; }, 20s));
        driver.wait(500ms);
        driver.tap(play.screen.centre());
        driver.frames(1);
        const long start = driver.frame();
        ASSERT_TRUE(driver.runUntil([&] { return ring->particleCount() == 0; }, 10s));
        // The 10 s above only keep the wait finite; this is the real limit. At 60 frames a second
        // it is one and a half seconds, about half of the 3100 ms that the prompt aims for.
        EXPECT_LE(driver.frame() - start, 90) << spelling(mode);
    }
}

TEST(PlayScene, FallsBackToLevelOneWhenALevelIsMissingOrBroken) {
    const test::TemporaryFolder assets;
    // Cut off inside its first tag, so it cannot be parsed.
    assets.write("_imgYRBlia/mapYdov2.tmx", "<map");
    // Level 2 has a map that does not parse and level 40 has none; both must end in the same
    // fallback.
    for (const int level : {2, 40}) {
        Driver driver({.assetFolder = assets.path()});
        startGame(driver, {.level = level});
        EXPECT_TRUE(driver.hasPrinted("mapNext not found, replaced to level1: mapYdov1.tmx"));
        EXPECT_EQ(driver.sprites("player").size(), 1U);
    }
}

TEST(PlayScene, GoesBackToTheMenuWithoutAMapAndGivesAnArcadeFeeBack) {
    const test::TemporaryFolder assets;
    // Now level one itself is broken, so there is no level left to fall back to.
    assets.write("_imgYRBlia/mapYdov1.tmx", "<map");
    for (const auto& [mode, refund] : {std::pair{ModeCode::Ydov, 0}, {ModeCode::ACnn, 5}}) {
        Driver driver({.assetFolder = assets.path()});
        const int tokens = driver.context().saveBox.purse().tokens;
        // Only enters the scene, since no game comes about that `startGame` could return.
        enterPlayScene(driver, {.mode = mode});

        EXPECT_EQ(driver.scene(), driver.context().GM.scnmnu);
        EXPECT_TRUE(driver.hasPrinted("the level cannot be played"));
        // No fee has been taken on this way in, so giving it back shows as five tokens more than
        // before.
        EXPECT_EQ(driver.context().saveBox.purse().tokens, tokens + refund);
    }
}

TEST(PlayScene, APauseHoldsTheWorldAndItsClockUntilPlayGoesOn) {
    Driver driver;
    Play& play = startGame(driver);
    play.player().placeOn({3, 5});
    driver.swipe(Swipe::right);
    // Pauses while the player is on its way, so that a world that ran on would show in its
    // position.
    driver.frames(5);
    driver.tap("pas");
    const Vec2 position = play.player().position();
    const int playedFrames = play.gpState.Timer;
    const Actors& loose = std::as_const(play.pool)[lists::sheep]; // A list of the family's that stands still too.
    // `none_of` and `all_of` are both true for an empty list, so the checks below need at least
    // one sheep.
    ASSERT_FALSE(loose.empty());
    const auto playing = [](const auto& sheep) { return sheep->isPlaying(); };

    driver.wait(3s);
    EXPECT_EQ(play.player().position(), position);
    EXPECT_EQ(play.gpState.Timer, playedFrames);
    EXPECT_FALSE(play.player().isPlaying());
    EXPECT_TRUE(std::ranges::none_of(loose, playing));
    EXPECT_FALSE(play.dispGroups.fx->isVisible) << "icons held in flight would lie over the pause menu";

    driver.tap("rsm");
    // The walk goes on from where it was held, three columns from its start, without another
    // swipe.
    EXPECT_TRUE(driver.runUntil([&] { return play.player().locX == 6 && play.player().isPlaying(); }, 8s));
    EXPECT_TRUE(std::ranges::all_of(loose, playing));
    EXPECT_TRUE(play.dispGroups.fx->isVisible);
}

TEST(PlayScene, ARestartForfeitsTheGameAndStartsAWholeNewOne) {
    Driver driver;
    Play& play = startGame(driver);
    driver.tap(play.screen.centre());
    // Both are set to something other than zero, so that anything the restart carried over would
    // show below.
    play.gpState.curScore = play.globals.coinGot = 9;
    driver.tap("pas");
    driver.tap("rst");
    driver.wait(1500ms);
    driver.tap("ok");

    // A restart is not logged as an end, and its score does not become a best. `play` refers to
    // the forfeited game, so from here on only the driver is asked.
    EXPECT_EQ(driver.timesLogged("game_over"), 0);
    EXPECT_EQ(driver.context().globals.coinGot, 0);
    EXPECT_EQ(driver.context().saveBox.progress().tlvscore.get(ModeCode::Ydov, 1), 0);
    // The new game must be able to run to an end of its own: after one swipe nobody steers it
    // again.
    driver.swipe(Swipe::up);
    EXPECT_TRUE(reaches(driver, driver.context().GM.scngov, 15s));
}

TEST(PlayScene, TheHandOverCountsWholeSecondsOfPlayAndKeepsABestThatIsNotBeaten) {
    struct Case {
        int frames, score, best;
        int seconds, storedBest;
    };
    // Seconds are rounded down at 60 frames each: 59 give 0, 60 give 1 and 119 still 1. A score
    // equal to the best leaves it alone, 6 replaces 5, and -2 is handed over as it is but does not
    // replace 0.
    for (const auto& [frames, score, best, seconds, storedBest] :
         {Case{59, 5, 5, 0, 5}, Case{60, 6, 5, 1, 6}, Case{119, -2, 0, 1, 0}}) {
        Driver driver;
        Play& play = startGame(driver);
        // Play has to be under way before its clock and score are overwritten.
        driver.tap(play.screen.centre());
        driver.frames(2);
        play.context.saveBox.progress().tlvscore.set(ModeCode::Ydov, 1, best);
        play.gpState.Timer = frames;
        play.gpState.curScore = score;
        play.endGame();
        // The hand-over comes some time after `endGame`, so the results are read only once it is
        // logged.
        driver.until("game_over");

        EXPECT_EQ(play.globals.gptimer, seconds) << frames;
        EXPECT_EQ(play.globals.score, score) << frames;
        EXPECT_EQ(play.context.saveBox.progress().tlvscore.get(ModeCode::Ydov, 1), storedBest) << frames;
    }
}

TEST(PlayScene, AFingerLiftedFromThePauseButtonAfterTheEndDoesNotHoldTheHandOver) {
    drive::Driver driver;
    Play& play = startGame(driver);
    driver.swipe(drive::Swipe::right);
    // Looked up while the game still runs, since the touch later needs the place and not the
    // button.
    const Vec2 pauseButton = driver.buttons().at(0).box.centre();
    driver.down(pauseButton);
    // The game ends with the finger still down; it is lifted only after the end has been logged.
    play.endGame();
    driver.until("game_over");
    driver.up(pauseButton);
    // `until` throws when its time runs out, so the absence of an exception is the check.
    EXPECT_NO_THROW(driver.until("enter_menuGameOver", 5s));
}

TEST(PlayScene, ASuspendAroundTheEndOfAGameDoesNotHoldTheHandOver) {
    // Suspends at once, one frame later, and about a second later, when the hand-over is already
    // under way.
    for (const int framesAfterTheEnd : {0, 1, 60}) {
        Driver driver;
        Play& play = startGame(driver);
        driver.tap(play.screen.centre());
        driver.frames(2);
        play.endGame();
        driver.frames(framesAfterTheEnd);
        driver.suspend();
        driver.resume();
        // The time counts from the resume, and the suspend itself must not use it up or stop the
        // hand-over.
        EXPECT_TRUE(reaches(driver, driver.context().GM.scngov, 2600ms)) << framesAfterTheEnd;
    }
}

} // namespace
} // namespace qdl
