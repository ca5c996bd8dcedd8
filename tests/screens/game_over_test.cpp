/*
 * Plays games to their end on an offline app with the first level open, then checks the result
 * scene: stars, bonus, records, applause, gift and the ways on from there. SetUp() leaves a game
 * starting, finishGame() sets its score and moves to the result, and "retry" starts the next one,
 * so a test can chain several games on the same saves. Expected purses therefore build on what
 * earlier games paid.
 */
#include "screens_fixture.hpp"

namespace qdl {
namespace {

using testing::Contains;

class GameOver : public ScreensTest {
protected:
    void SetUp() override {
        start({.app = "Ydov"}, {.isOffline = true}); // Offline, the rate dialog never covers the buttons.
        tapAll({"play", "theme.1", "level.1"});
    }
};

TEST_F(GameOver, TheScoreGivesStarsAndTheirBonus) {
    struct Case {
        int score;
        int stars;
        int bonus;
    };
    // The scores lie on and just below the steps: 23 still earns nothing, 24 earns the first star.
    // The coins are read anew for each row, as the bonuses add up.
    for (const Case row : {Case{-5, 0, 0}, Case{23, 0, 0}, Case{24, 1, 15}, Case{48, 2, 30}, Case{72, 3, 50}}) {
        const int coins = progress().coins;
        finishGame(row.score);
        EXPECT_EQ(savedBox()["ybd"]["tlvstars"]["Ydov"][0], row.stars) << row.score;
        EXPECT_EQ(savedBox()["ybd"]["coins"], coins + row.bonus) << row.score;
        game->tap("retry");
    }
}

TEST_F(GameOver, AWorseGameLowersNoRecordAndPaysOnlyItself) {
    finishGame(72, {.coins = 7, .tokens = 2});
    EXPECT_TRUE(game->shows("+50") && game->shows("+7") && game->shows("+2"));
    // 250 coins at the start + 50 bonus + 7 picked up = 307, and 12 tokens + 2 = 14.
    EXPECT_EQ(GM().cur_currency, (Purse{307, 14}));
    game->tap("retry");
    finishGame(24);
    EXPECT_TRUE(game->shows("Score: 24") && game->shows("Best: 72"));
    game->tap("menu");
    arriveAt(GM().scnmnu);

    start();
    EXPECT_TRUE(game->shows("Best: 72"));
    // The worse game added its own bonus of 15 to the 307 and left the tokens alone.
    EXPECT_EQ(GM().cur_currency, (Purse{322, 14}));
    EXPECT_EQ(savedBox()["ybd"]["tlvstars"]["Ydov"][0], 3);
    EXPECT_EQ(savedBox()["hscr"]["3"], 72);
    EXPECT_EQ(savedBox()["r_ttlplay"], 2);
}

TEST_F(GameOver, OnlyAHigherScoreIsApplauded) {
    // The order matters: the second 5 only equals the record that the first one set, so it gets no
    // applause.
    for (const auto& [score, isNewBest] : {std::pair{0, false}, {5, true}, {5, false}, {6, true}}) {
        finishGame(score);
        EXPECT_EQ(testing::Value(game->state().sounds, Contains("sfx_applause")), isNewBest) << score;
        game->tap("retry");
    }
}

TEST_F(GameOver, ABonusGiftAddsToThePayOut) {
    finishGame(72, {.coins = 7});
    game->tap("bonus.1");
    // The gift may be coins or tokens, so coins are only bounded from below, and the purse must
    // differ from 250 + 50 + 7 coins and 12 tokens.
    EXPECT_GE(savedBox()["ybd"]["coins"], 307);
    EXPECT_NE(context().saveBox.purse(), (Purse{307, 12}));
}

TEST_F(GameOver, RetryPassesThroughTheMenuOnlyWithAHandOver) {
    finishGame(1);
    EXPECT_FALSE(game->canTap("random"));
    game->tap("retry");
    finishGame(1);
    // Still the one entry from the start, so a plain retry went past the menu.
    EXPECT_EQ(game->timesLogged("enter_menuMain"), 1);

    GM().quickStart = QuickStart{ModeCode::Ydov, 3};
    game->tap("retry");
    finishGame(1);
    EXPECT_EQ(GM().indexLevel, 3);

    game->tap("retry.random");
    finishGame(1);
    EXPECT_EQ(GM().indexLevel, 1); // the only one unlocked

    GM().quickStart = QuickStart{ModeCode::Ydov, 3};
    // Leaving by "menu" must drop the pending hand-over, or the menu would start level 3 by
    // itself.
    game->tap("menu");
    game->wait(1s);
    EXPECT_EQ(game->scene(), GM().scnmnu);
}

} // namespace
} // namespace qdl
