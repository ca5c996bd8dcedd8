/*
 * Steers the snake game by swipes and checks the head, the chain of sheep behind it, and how a run
 * ends and is saved. Most chain tests begin with gatherThreeSheep(), which leaves the head at
 * column 9 of row 5 with three followers; walkTo() moves on from there and chainAtRest() reads the
 * result. The last test starts games of its own, one for each level it looks at, to check what the
 * camera can show.
 */
#include "gameplay/map/tile_ids.hpp"
#include "modes/sheep_objects.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using drive::Swipe;

class SnakeMode : public testing::Test {
protected:
    /// Walks right along row 5 from column 3 over three sheep, and on until they are all in line.
    void gatherThreeSheep() {
        head.placeOn({3, 5});
        // The sheep stand in columns 4, 5 and 6, directly in the head's way.
        for (int index = 0; index < 3; ++index)
            play.pool[lists::sheep][index]->placeOn({4 + index, 5});
        driver.swipe(Swipe::right);
        // Three columns past the last sheep, which leaves cells 8, 7 and 6 behind the head for the
        // chain.
        walkTo({9, 5});
    }

    /// Keeps the new sheep out of the way.
    void walkTo(Cell cell) {
        // Runs at every check until the head arrives. An assertion that fails here leaves only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(driver.runUntil([&] {
            for (const auto& sheep : play.pool[lists::sheep])
                if (sheep->locY != 5 || sheep->locX > 6 || play.pool.flwr.size() == 3)
                    sheep->placeOn({2, 2});
            return head.cell() == cell;
        }));
    }

    std::vector<Cell> chainAtRest() {
        // The cells are read between steps, as reading them in mid-step could catch the chain half
        // moved on. The list starts with the follower nearest the head.
        EXPECT_TRUE(driver.runUntil([&] { return !head.isMoving(); }));
        std::vector<Cell> cells;
        for (const auto& follower : play.pool.flwr)
            cells.push_back(follower->cell());
        return cells;
    }

    drive::Driver driver;
    Play& play = startGame(driver);
    Actor& head = play.player();
};

TEST_F(SnakeMode, ATapStartsPlayButOnlyASwipeMovesTheHead) {
    const Cell cell = head.cell();
    driver.tap(play.screen.centre());
    driver.wait(5s);
    // Proves that play is really on; otherwise a head that stays put would show nothing about
    // taps.
    EXPECT_EQ(driver.timesLogged("game_start"), 1);
    EXPECT_EQ(head.cell(), cell);
}

TEST_F(SnakeMode, CaughtSheepScoreAreReplacedAndFollowRoundCorners) {
    gatherThreeSheep();
    EXPECT_EQ(play.hudTexts.textScore->text(), "3");
    EXPECT_EQ(play.pool[lists::sheep].size(), 3U);

    driver.swipe(Swipe::down);
    walkTo({9, 7});
    // The head has gone down two rows from the corner at {9, 5}. The chain follows its path and
    // not a straight line, so the third sheep is still in row 5, at column 8.
    EXPECT_THAT(chainAtRest(), testing::ElementsAre(Cell{9, 6}, Cell{9, 5}, Cell{8, 5}));
}

// The first level of seed 1 has tall grass at the rim, where the head turns up from row 12 to walk along it.
TEST_F(SnakeMode, TheHeadShowsTheWayItWalksAfterATurnMadeAsAStepBegins) {
    // The route below fits one generated level, so a different start has to stop the test here.
    ASSERT_EQ(head.cell(), (Cell{7, 9}));
    driver.swipe(Swipe::down);
    ASSERT_TRUE(driver.runUntil([&] { return head.cell() == Cell{7, 12}; }));
    driver.swipe(Swipe::left);
    // Cells count from 1, so column 3 runs from 2 to 3 tile widths and its middle is at 2.5. An x
    // below that, while walking left, means the step towards column 2 has begun; the swipe up then
    // takes effect there, in {2, 11}.
    const double middleOfColumn3 = 2.5 * tileBaseSize;
    ASSERT_TRUE(driver.runUntil([&] { return head.cell() == Cell{3, 12} && head.x < middleOfColumn3; }));
    driver.swipe(Swipe::up);
    ASSERT_TRUE(driver.runUntil([&] { return head.cell() == Cell{2, 11}; }));
    for (const Cell cell : {Cell{2, 11}, Cell{2, 10}}) {
        ASSERT_TRUE(driver.runUntil([&] { return head.cell() == cell && head.isMoving(); }));
        EXPECT_EQ(head.sequence(), play.sequences.walk(Direction::u)) << "in " << cell.x << ", " << cell.y;
        EXPECT_GT(head.xScale, 0);
    }
}

TEST_F(SnakeMode, TheChainClosesUpBehindASheepThatDropsOut) {
    gatherThreeSheep();
    // Drops the sheep next to the head. With the head at column 10 the other two must close up to
    // 9 and 8; if the gap stayed, they would be at 8 and 7.
    play.pool.flwr.front()->p.isFollowing = false;
    walkTo({10, 5});
    EXPECT_THAT(chainAtRest(), testing::ElementsAre(Cell{9, 5}, Cell{8, 5}));
}

TEST_F(SnakeMode, TurningBackIntoTheChainEndsTheRun) {
    gatherThreeSheep();
    // The head is walking right, so a swipe to the left turns it straight into its first follower.
    driver.swipe(Swipe::left);
    driver.until("game_over", 1500ms);
    EXPECT_TRUE(play.pool.flwr.empty());
    EXPECT_EQ(play.context.saveBox.progress().tlvscore.get(ModeCode::Ydov, 1), 3);
}

TEST_F(SnakeMode, AWallEndsTheRunAfterTheCrashAndALowScoreLeavesTheBestAlone) {
    play.context.saveBox.progress().tlvscore.set(ModeCode::Ydov, 1, 50);
    gatherThreeSheep();
    ASSERT_TRUE(driver.runUntil([&] { return head.p.isHitten; }));
    EXPECT_EQ(head.sequence(), "htr");

    // Counted from the frame in which the crash is seen: after 30 frames the run has not ended,
    // and the next one ends it. The two checks pin the delay to a single frame.
    driver.frames(30);
    EXPECT_EQ(driver.timesLogged("game_over"), 0);
    driver.frames(1);
    EXPECT_EQ(driver.timesLogged("game_over"), 1);
    EXPECT_EQ(play.globals.score, 3);
    // The run's own score of 3 is still reported in globals, but the saved 50 is higher and stays.
    EXPECT_EQ(play.context.saveBox.progress().tlvscore.get(ModeCode::Ydov, 1), 50);
}

// The camera is held inside the paddock, so what it always shows is the middle: there lies the logo. The first
// paddocks are narrow enough for that middle to hold it whole; on the wider ones it is cut only near their sides.
TEST(SnakeLogo, IsSeenWholeWhereverTheCameraGoesOnTheNarrowestScreen) {
    for (const int level : {1, 2, 3}) {
        drive::Driver driver({.size = Vec2{960, 640}});
        Play& play = startGame(driver, {.level = level});
        TileMap& map = play.tileEngine;
        // Collects the cells whose decoration tile lies in the id range from the logo's top to its
        // bottom. The count of 9 checked afterwards also keeps an empty list from passing.
        std::vector<Cell> logo;
        for (int y = 1; y <= map.height(); ++y)
            for (int x = 1; x <= map.width(); ++x)
                if (const int id = map.tileAt({x, y}, play.layers.decoration);
                    id >= tiles::logoTop.first && id <= tiles::logoBottom.last)
                    logo.push_back({x, y});
        ASSERT_EQ(logo.size(), 9U) << "level " << level;
        for (const Cell corner :
             {Cell{1, 1}, Cell{map.width(), 1}, Cell{1, map.height()}, Cell{map.width(), map.height()}}) {
            // The map holds the camera back from its corners, so these four requests bring it to
            // the ends of its travel. What is in view at all four is in view in between.
            map.camera().placeOn(corner);
            // Half a cell's side as it appears on the screen, since the camera's scale is already
            // included.
            const double half = map.camera().scale() * tileBaseSize / 2;
            for (const Cell cell : logo) {
                const Vec2 centre = map.cellToScreen(cell);
                const Rect screen = play.screen.visible();
                // Uniting the screen with a rectangle leaves it unchanged only if the rectangle
                // lies inside. The cell is taken one unit smaller, which leaves half a unit on
                // each side for rounding.
                EXPECT_EQ(screen.united(Rect::around(centre, {2 * half - 1, 2 * half - 1})), screen)
                    << "level " << level << ", cell " << cell.x << ", " << cell.y;
            }
        }
    }
}

} // namespace
} // namespace qdl
