/*
 * Plays the Ypol mode through a simulated driver and checks the game's state, score and on-screen
 * text after taps, swipes and waits. The first two tests start their own games to check how the
 * map is assembled and when a tap may start play. The others share a fixture that clears the
 * pasture, parks the remaining animals and taps to start, so a test just sows grass or moves an
 * actor before swiping. Positions are map cells counted from one, and grass lies in the walls
 * layer.
 */
#include "support/open_field.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using drive::Swipe;

TEST(GrazingLevel, IsPutTogetherFromTheMapsOfItsThemeAndSlot) {
    struct Case {
        int theme;
        int level;
        int base;
        std::array<int, 4> areas;
    };
    // Top left cells of the four quarters, 16 columns and 10 rows apart. Subtracting {1, 1} turns
    // a one-based cell into an offset, so cell (1, 1) of the second area is expected at (20, 4).
    constexpr std::array<Cell, 4> corners{{{4, 4}, {20, 4}, {4, 14}, {20, 14}}};
    for (const auto& [theme, level, base, areas] : {Case{1, 9, 1, {9, 42, 43, 12}}, Case{2, 1, 5, {2, 1, 7, 8}},
                                                    Case{3, 2, 4, {26, 23, 35, 38}}, Case{4, 2, 2, {45, 48, 32, 29}}}) {
        SCOPED_TRACE(theme);
        drive::Driver driver({.app = "Ypol"});
        const Play& play = startGame(driver, {.mode = ModeCode::Ypol, .level = level, .theme = theme});
        EXPECT_EQ(play.GM.indexBaseMap, base);
        for (std::size_t quarter = 0; quarter < areas.size(); ++quarter) {
            const auto area = play.sceneView->make<TileMap>(
                play.platform.assets, "_imgYRBlia/mareaYpol" + std::to_string(areas.at(quarter)) + ".tmx");
            for (const Cell cell : wholeMap(*area).cells())
                ASSERT_EQ(play.tileEngine.tileAt(corners.at(quarter) + cell - Cell{1, 1}, 3), area->tileAt(cell, 3));
        }
    }
}

TEST(GrazingLevel, CannotBeStartedUntilTheCameraHasBeenRoundIt) {
    drive::Driver driver({.app = "Ypol"});
    const Play& play = startGame(driver, {.mode = ModeCode::Ypol});
    driver.wait(6s);
    EXPECT_TRUE(play.screen.visible().contains(play.tileEngine.cellToScreen({35, 23})));
    // This tap comes 12.5 seconds in and must be ignored. The one after the extra second must
    // start the game, and the log count of one shows that the early tap was not kept for later.
    driver.wait(6500ms);
    driver.tap(play.screen.centre());
    driver.wait(1s);
    EXPECT_TRUE(play.isWaiting());
    EXPECT_TRUE(play.screen.visible().contains(play.onScreen(play.player())));

    const Cell start = play.player().cell();
    driver.tap(play.screen.centre());
    driver.wait(500ms);
    EXPECT_EQ(driver.timesLogged("game_start"), 1);
    EXPECT_EQ(play.player().cell(), start);
}

/// The player is on (5, 10) of a bare pasture; one guest and one roaming sheep are in a far corner.
class GrazingMode : public testing::Test {
protected:
    // The wait comes first because a tap during the opening camera tour does nothing. Mowing
    // leaves the outer three rows and columns standing, which keeps the fence. The roamer is held
    // by a moveStep of 0 until a test sets it back to 1.
    GrazingMode() {
        driver.wait(13s);
        mow(play, wholeMap(play.tileEngine).inset({3, 3}));
        dismiss(play.pool.player, 2);
        dismiss(play.npcs, 1);
        player.placeOn({5, 10});
        roamer.placeOn({30, 20});
        roamer.p.moveStep = 0;
        guest.placeOn({31, 20});
        driver.tap(play.screen.centre());
    }

    void sow(const CellRect& area) { fill(play, area, play.layers.walls, tileWith(play.tileEngine, "grass")); }

    drive::Driver driver{{.app = "Ypol"}};
    Play& play = startGame(driver, {.mode = ModeCode::Ypol});
    Actor& player = play.player();
    Actor& roamer = *play.pool.player.at(1);
    Actor& guest = *play.npcs.front();
};

TEST_F(GrazingMode, EachTuftScoresAndThoseAfterTheEighthOfARunEarnABonus) {
    sow({{6, 10}, {13, 10}});
    // Column 14 stays bare and so ends the first run at exactly eight tufts, which earns nothing
    // extra. The second run has twelve, so its bonus is 12 - 8 = 4; it is shown before it is added
    // to the score.
    sow({{15, 10}, {26, 10}});
    driver.swipe(Swipe::right);
    ASSERT_TRUE(driver.runUntil([&] { return player.locX == 27; }));
    EXPECT_EQ(play.gpState.curScore, 8 + 12);
    EXPECT_TRUE(driver.shows("Bonus: 4"));
    driver.wait(1500ms);
    EXPECT_EQ(play.gpState.curScore, 8 + 12 + 4);
    EXPECT_THAT(driver.cells(play.layers.walls, "grass").entries, testing::IsEmpty());
}

TEST_F(GrazingMode, AGuestStopsThePlayerWhetherItWalksUpOrStartsNextToIt) {
    guest.placeOn({6, 10});
    driver.swipe(Swipe::right);
    driver.wait(1s);
    EXPECT_EQ(player.cell(), (Cell{5, 10}));

    driver.swipe(Swipe::down);
    guest.placeOn({5, 14});
    driver.wait(2s);
    EXPECT_EQ(player.cell(), (Cell{5, 13}));
}

TEST_F(GrazingMode, ARoamingSheepEatsForNoPointsAndKnocksThePlayerAsideForAWhile) {
    sow({{29, 19}, {31, 21}});
    roamer.p.moveStep = 1;
    driver.wait(2s);
    // The sown square has nine tufts and the roamer stands in its middle, so one eaten tuft leaves
    // eight.
    EXPECT_EQ(driver.cells(play.layers.walls, "grass").entries.size(), 8);
    EXPECT_EQ(play.gpState.curScore, 0);
    EXPECT_EQ(roamer.sequence(), "sld");

    roamer.placeOn({8, 10});
    driver.swipe(Swipe::right);
    ASSERT_TRUE(driver.runUntil([&] { return player.p.isHitten; }, 2s));
    EXPECT_FALSE(driver.runUntil([&] { return !player.p.isHitten; }, 1500ms));
    // Just the column is compared, since the knock may have moved the player to another row.
    EXPECT_TRUE(driver.runUntil([&] { return player.locX == 35; }, 30s));
}

TEST_F(GrazingMode, APlayerThrownDeepIntoTheFenceGetsOutAgain) {
    player.placeOn({2, 10});
    driver.swipe(Swipe::right);
    EXPECT_TRUE(driver.runUntil([&] { return player.locX == 6; }, 2s));
}

TEST_F(GrazingMode, ARunThatTheClockCutsShortStillPaysItsBonus) {
    sow({{6, 10}, {15, 10}});
    driver.swipe(Swipe::right);
    ASSERT_TRUE(driver.runUntil([&] { return player.locX == 15; }));
    // The clock stops the run on its tenth tuft, before any bare cell can end it, and the 10 - 8 =
    // 2 extra points must still reach the final score.
    play.gpState.curTime = 0;
    driver.wait(2s);
    EXPECT_TRUE(driver.shows("Time Up!"));
    EXPECT_EQ(play.globals.score, 10 + 2);
}

} // namespace
} // namespace qdl
