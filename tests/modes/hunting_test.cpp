/*
 * Tests the Yzam hunt at three depths: the pure rules for level and sight, whole levels with their
 * spawning, and single encounters on a bare map. The encounters share a fixture that empties the
 * map, keeps removing newly spawned sheep and lets a test put down its own. Most of them then
 * swipe the wolf and read score, facing or sequence after a set time. The last one bypasses the
 * game loop and calls a sheep's mind directly, turn by turn.
 */
#include "fakes/fake_platform.hpp"
#include "gameplay/actors/factory.hpp"
#include "modes/fields/hunt_levels.hpp"
#include "modes/fields/prey.hpp"
#include "modes/sheep_objects.hpp"
#include "support/open_field.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace qdl {
namespace {

using drive::Swipe;

std::string emptyArea() {
    // The first zero is written without a comma, so the loop adds the other 159 of the 16 by 10
    // cells. The same empty data then serves for nine layers.
    std::string tiles = "0";
    for (int cell = 1; cell < 16 * 10; ++cell)
        tiles += ",0";
    std::string map = R"(<map orientation="orthogonal" width="16" height="10" tilewidth="42" tileheight="42">)";
    for (int layer = 1; layer <= 9; ++layer)
        map += R"(<layer width="16" height="10"><data encoding="csv">)" + tiles + "</data></layer>";
    return map + "</map>";
}

TEST(HuntLevel, RisesEverySixPointsUpToTwenty) {
    // The number is the score divided by six, plus one, capped at 20: 113 gives 18 + 1 = 19, and
    // 900 still gives 20.
    for (const auto& [score, number] : {std::pair{5, 1}, {6, 2}, {113, 19}, {114, 20}, {900, 20}})
        EXPECT_EQ(huntLevel(score).number, number) << score;
}

TEST(HuntLevel, ASheepSeesAStripAheadOfIt) {
    constexpr HuntLevel level{.sightLength = 3, .sightWidth = 1};
    using enum Direction;
    // The offset runs from the sheep to what it may see. Three cells ahead and one aside is still
    // seen; four ahead is too far, two aside is too wide, and cells beside or behind the sheep are
    // not seen.
    for (const auto& [offset, facing, isSeen] : {std::tuple{Cell{-3, 1}, l, true},
                                                 {{1, -1}, u, true},
                                                 {{-4, 0}, l, false},
                                                 {{2, 2}, r, false},
                                                 {{1, 0}, d, false},
                                                 {{0, -1}, d, false}})
        EXPECT_EQ(sees(offset, facing, level), isSeen) << offset.x << ", " << offset.y;
}

TEST(HuntingLevel, WithoutMarksHasAWolfButNoGuestsAndNoNewSheep) {
    // Declared before the driver so that the folder outlives the game that reads its maps from it.
    const test::TemporaryFolder assets;
    std::filesystem::create_directory(assets.path() / "_imgYRBlia");
    for (int area = 1; area <= 4; ++area)
        assets.write("_imgYRBlia/mareaYzam" + std::to_string(area) + ".tmx", emptyArea());
    drive::Driver driver({.app = "Yzam", .assetFolder = assets.path()});
    const Play& play = startGame(driver, {.mode = ModeCode::Yzam});
    driver.swipe(Swipe::up);
    driver.wait(6s);
    EXPECT_TRUE(play.player().p.isMoved);
    EXPECT_THAT(play.npcs, testing::IsEmpty());
    EXPECT_LE(play.pool[lists::sheep].size(), 8);
}

TEST(HuntingLevel, FillsUpToTheLimitsOfTheScore) {
    drive::Driver driver({.app = "Yzam"});
    Play& play = startGame(driver, {.mode = ModeCode::Yzam});
    const Cell den = play.player().cell();
    // The negative inset grows the wolf's cell to a 3 by 3 block of solid tiles. Shut in there,
    // the wolf catches nothing, and the score stays where the test sets it.
    fill(play, CellRect{den, den}.inset({-1, -1}), play.layers.walls, tileWith(play.tileEngine, "solid"));
    const auto count = [&](int pattern) {
        return std::ranges::count(play.pool[lists::sheep], pattern, [](const auto& sheep) { return sheep->p.pattern; });
    };
    driver.tap(play.screen.centre());
    driver.wait(11s);
    EXPECT_EQ(count(sheep_set::white), 22);
    EXPECT_EQ(count(sheep_set::yellow), 0);
    EXPECT_EQ(count(sheep_set::bomb), 2);

    // Eighteen points make level 18 / 6 + 1 = 4, at which one yellow sheep is expected where the
    // first level had none.
    play.gpState.curScore = 18;
    driver.wait(5s);
    EXPECT_EQ(count(sheep_set::yellow), 1);
}

/// The wolf is on (5, 10) of a bare map, with no sheep but those that the test puts down.
class HuntingMode : public testing::Test {
protected:
    HuntingMode() {
        mow(play, wholeMap(play.tileEngine));
        dismiss(play.pool[lists::sheep]);
        wolf.placeOn({5, 10});
        play.platform.enterFrame.add(play, [this] { dismissNewcomers(); });
        driver.tap(play.screen.centre());
    }

    // Runs on the frame event, because the mode goes on spawning during a test. A last sheep that
    // is not yet fully opaque counts as a newcomer; those from put() stay because they do not
    // match this check.
    void dismissNewcomers() {
        if (!play.pool[lists::sheep].empty() && play.pool[lists::sheep].back()->alpha < 1)
            dismiss(play.pool[lists::sheep], play.pool[lists::sheep].size() - 1);
    }

    /// One so slow that it stays on its cell until it panics.
    Actor& put(Cell cell, Direction facing, int set = sheep_set::white) {
        Actor& sheep = *genSheep(play, cell, {.set = set}, BombSize::bombL);
        sheep.p.dirFacing = facing;
        sheep.p.mvspd = 60s;
        return sheep;
    }

    /// Walks into a strip of grass that ends at a wall, and waits there on (8, 10).
    void hide() {
        fill(play, {{6, 10}, {8, 10}}, play.layers.walls, tileWith(play.tileEngine, "grass"));
        play.tileEngine.setTile({9, 10}, play.layers.walls, tileWith(play.tileEngine, "solid"));
        driver.swipe(Swipe::right);
        driver.wait(2s);
    }

    drive::Driver driver{{.app = "Yzam"}};
    Play& play = startGame(driver, {.mode = ModeCode::Yzam});
    Actor& wolf = play.player();
};

TEST_F(HuntingMode, ASheepScoresOneAndAnEliteSevenAndQuickCatchesABonus) {
    put({7, 10}, Direction::r);
    put({9, 10}, Direction::r, sheep_set::yellow);
    driver.swipe(Swipe::right);
    ASSERT_TRUE(driver.runUntil([&] { return driver.shows("+7"); }, 3s));
    EXPECT_EQ(play.gpState.curScore, 8);
    // The catches give 1 + 7 = 8 at once. The bonus of 2 is paid later, hence the long wait.
    driver.wait(7s);
    EXPECT_EQ(play.gpState.curScore, 8 + 2);
    EXPECT_THAT(play.pool[lists::sheep], testing::IsEmpty());
}

TEST_F(HuntingMode, ASheepTurnsFromTheWolfEvenAcrossTheSeamButABombSheepDoesNot) {
    // Columns 32 and 1 are neighbours across the seam, so the sheep on 32 that faces right looks
    // straight at the wolf. The bomb sheep looks at it from the other side and must keep its
    // facing.
    wolf.placeOn({1, 10});
    const Actor& sheep = put({32, 10}, Direction::r);
    const Actor& bomb = put({2, 10}, Direction::l, sheep_set::bomb);
    driver.frames(6);
    EXPECT_NE(sheep.p.dirFacing, Direction::r);
    EXPECT_EQ(bomb.p.dirFacing, Direction::l);
}

TEST_F(HuntingMode, AHiddenWolfIsNotSeenAndLeavesTheGrassAtADash) {
    hide();
    const Actor& sheep = put({8, 9}, Direction::d);
    driver.wait(1s);
    EXPECT_EQ(sheep.p.dirFacing, Direction::d);
    EXPECT_DOUBLE_EQ(wolf.alpha, 0.5);

    driver.swipe(Swipe::down);
    driver.wait(1s);
    EXPECT_EQ(wolf.alpha, 1);
    // At the normal 225 ms a step, one second would give about four cells, so six or more prove
    // the dash. The later check shows that the step time returns to normal.
    EXPECT_GE(wolf.locY, 10 + 6);
    driver.wait(3s);
    EXPECT_EQ(wolf.p.mvspd, 225ms);
}

TEST_F(HuntingMode, ABombSheepGoesOffOnceAndEndsTheHunt) {
    put({7, 10}, Direction::r, sheep_set::bomb);
    const Actor& bystander = put({9, 12}, Direction::r);
    driver.swipe(Swipe::right);
    ASSERT_TRUE(driver.runUntil([&] { return wolf.p.isHitten; }, 1s));
    // The hunt ends exactly 30 frames after the wolf is hit: 29 must not be enough. The bystander
    // is two columns and two rows from the bomb and is caught as well.
    driver.frames(29);
    EXPECT_TRUE(bystander.p.isHitten);
    EXPECT_FALSE(play.isOver());
    driver.frames(1);
    EXPECT_TRUE(play.isOver());
    EXPECT_EQ(std::ranges::count(driver.state().sounds, "sfx_explosion2"), 1);
    EXPECT_EQ(play.globals.score, 0);
}

TEST_F(HuntingMode, ADrowsySheepFallsAsleepOnlyOnceItHasCalmedDown) {
    Actor& sheep = put({20, 10}, Direction::l);
    Prey mind;
    mind.cntSleep = 2;
    // One turn with the wolf on the next cell frightens the sheep; the turns after it see no wolf.
    // The lower bound of 60 shows that the fright outlasts a sleep count of just 2, and the loop's
    // cap of 1000 keeps a sheep that stays awake from hanging the test.
    mind.act({play, sheep, huntLevel(0), Cell{19, 10}});
    int turns = 0;
    for (; !sheep.sequence().starts_with("sl") && turns < 1000; ++turns)
        mind.act({play, sheep, huntLevel(0), std::nullopt});
    EXPECT_THAT(turns, testing::AllOf(testing::Gt(60), testing::Le(301)));
}

} // namespace
} // namespace qdl
