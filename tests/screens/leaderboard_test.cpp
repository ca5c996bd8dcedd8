/*
 * Opens the leaderboard from the menu, after a finished game or directly, and checks which rows
 * are visible, how they line up and how a master app changes boards. Texts are found by what they
 * say, so the tests rely on the seeded players and scores.
 */
#include "screens_fixture.hpp"

namespace qdl {
namespace {

using Leaderboard = ScreensTest;

TEST_F(Leaderboard, ShowsAFinishedGameUnderThePlayersName) {
    start();
    game->tap("name");
    game->type("Mary");
    tapAll({"play", "random"});
    finishGame(97);
    tapAll({"menu", "leaderboard"});
    arriveAt(GM().scnldb);
    EXPECT_TRUE(game->shows("Mary"));
    EXPECT_FALSE(game->canTap("board"));

    game->state(); // Forgets the sounds so far.
    game->tap("back");
    arriveAt(GM().scnmnu);
    // The menu's music is not started anew on the way back.
    EXPECT_THAT(game->state().sounds, testing::Not(testing::Contains("bgm_menu")));
}

TEST_F(Leaderboard, OpensOnThePlayersRowFarDownTheBoard) {
    start();
    game->tap("name");
    game->type("Mary");
    tapAll({"play", "random"});
    finishGame(12); // 19th of the seeded board, which falls by 5 from 100.
    tapAll({"menu", "leaderboard"});
    arriveAt(GM().scnldb);
    EXPECT_TRUE(game->shows("Mary"));
    // This name is in view when the board opens at its top, so its absence shows that the list has
    // scrolled down.
    EXPECT_FALSE(game->shows("Sir Fluff"));
}

TEST_F(Leaderboard, RanksAndNamesLineUpAndAWideWindowKeepsNamesNearTheirScores) {
    start({.app = "Ydov", .size = Vec2{1560, 720}});
    game->tap("leaderboard");
    arriveAt(GM().scnldb);
    const auto boxOfText = [&](std::string_view text) {
        for (const auto& seen : game->state().texts)
            if (seen.text == text)
                return seen.box;
        // The failure does not end the test: an empty box is returned and the comparisons go on
        // with it.
        ADD_FAILURE() << "no text " << text;
        return Rect{};
    };
    const Rect first = boxOfText("1."), fourth = boxOfText("4.");
    // The ranks share their right edge and the names their left one, each within one unit.
    EXPECT_NEAR(first.right, fourth.right, 1);
    EXPECT_NEAR(boxOfText("Sir Fluff").left, boxOfText("Marshmallow").left, 1);
    EXPECT_LE(boxOfText("100").right - first.left, game->platform().screen.DCW);
}

TEST_F(Leaderboard, TheMasterAppStepsThroughAllBoardsAndRoundToTheFirst) {
    start({.app = "YRBlia"});
    game->tap("leaderboard");
    // The first tap already leaves the first board. Its top score, 500, therefore comes last, when
    // the ninth tap has come round, and the saved board is 1 again.
    for (const auto* topScore : {"300", "100", "150", "400", "100", "1200", "212", "80", "500"}) {
        game->tap("board");
        EXPECT_TRUE(game->shows(topScore));
    }
    EXPECT_EQ(savedFile()["ldbid_YRBlia"], 1);
}

} // namespace
} // namespace qdl
