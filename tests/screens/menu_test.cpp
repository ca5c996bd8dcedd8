/*
 * Drives the main menu through taps, drags and typed names, and checks what it starts, sells,
 * shows and saves. Most tests start an app, set the purse or a hand-over field, tap through the
 * cards, and then read the game model, the saved files or the log. A trip to the leaderboard and
 * back is the usual way to make the menu open again with fields changed by the test. Two tests at
 * the top call setLevel() directly, without the cards.
 */
#include "platform/tilemap/tile_map.hpp"
#include "screens/level_choice.hpp"
#include "screens/menu/game_start.hpp"
#include "screens/mode_table.hpp"
#include "screens_fixture.hpp"

namespace qdl {
namespace {

using testing::Contains;
using testing::StartsWith;

using Menu = ScreensTest;

TEST_F(Menu, ALevelNumberNamesItsThemeAndItsMap) {
    struct Case {
        ModeCode mode;
        int level;
        int theme;
        int indexMap;
        std::string map;
    };
    start({.app = "YRBlia"});
    // A theme has 64 levels here: 65 is the first of theme 2, and 208 = 3 * 64 + 16 is the 16th of
    // theme 4. The file's number need not be the index: level 64 of Ypol has index 64 but uses map
    // 1.
    for (const Case& row :
         {Case{ModeCode::Ydov, 16, 1, 16, "mapYdov16.tmx"}, Case{ModeCode::Ydov, 65, 2, 1, "mapYdov1.tmx"},
          Case{ModeCode::Ydov, 208, 4, 16, "mapYdov16.tmx"}, Case{ModeCode::Ypol, 64, 1, 64, "mapYpol1.tmx"}}) {
        setLevel(context(), row.level, menuMode(context().build.family(), row.mode));
        EXPECT_EQ(globals().tileSet, (TileThemes{row.theme, row.theme, row.theme})) << row.level;
        EXPECT_EQ(GM().indexMap, row.indexMap);
        EXPECT_EQ(GM().mapNext, row.map);
    }
}

TEST_F(Menu, ThePlayRequestNamesTheMapAndThemeThatTheHandOverFieldsName) {
    start({.app = "YRBlia"});
    GM().indexBaseMap = 3; // as a game of a combined mode leaves it
    for (const auto& [mode, level] : {std::pair{ModeCode::Ydov, 70}, std::pair{ModeCode::Ypol, 130}}) {
        setLevel(context(), level, menuMode(context().build.family(), mode));
        const PlayRequest& request = GM().playRequest;
        // The request must agree with the separate fields, as both describe the same choice.
        EXPECT_EQ(request.map, GM().mapPath + GM().mapNext) << spelling(mode);
        EXPECT_EQ(std::tuple(request.mode, request.level, request.levelInTheme, request.tileSet),
                  std::tuple(mode, GM().indexLevel, GM().indexMap, globals().tileSet));
    }
}

TEST_F(Menu, TheFirstLevelIsFreeAndCountedOnce) {
    start();
    // The theme is opened after going in, out and in again, yet one level is counted and the 250
    // coins stay whole.
    tapAll({"play", "back", "play", "theme.1", "level.1"});
    arriveAt(GM().scngp);
    EXPECT_EQ(savedBox()["ybd"]["nlvulk"], 1);
    EXPECT_EQ(savedBox()["ybd"]["coins"], 250);
}

TEST_F(Menu, ALevelIsBoughtWithItsExactPriceAndThenJoinsTheRandomCard) {
    start();
    setPurse({.coins = 99});
    // One coin short of the price. The random card is tapped too, and starts nothing while no
    // level of this theme is open.
    tapAll({"play", "theme.2", "level.16", "random"});
    game->wait(1s);
    EXPECT_EQ(progress().coins, 99);
    EXPECT_EQ(game->scene(), GM().scnmnu);

    setPurse({.coins = 100});
    // The tap that buys does not start the level: the menu stays, and a further tap is needed.
    game->tap("level.16");
    EXPECT_EQ(savedBox()["ybd"]["coins"], 0);
    // The 16th card of theme 2 is level 64 + 16 = 80, kept at the zero-based place 79.
    EXPECT_EQ(savedBox()["ybd"]["tlvunlk"]["Ydov"][79], 1);
    EXPECT_EQ(game->scene(), GM().scnmnu);

    // Level 80 is the one open level of the theme, so the draw has a certain result.
    game->tap("random");
    arriveAt(GM().scngp);
    EXPECT_EQ(GM().indexLevel, 80);
}

TEST_F(Menu, ADragFromACardNeitherBuysNorStartsIt) {
    start();
    tapAll({"play", "theme.1"});
    for (const auto* card : {"level.1", "level.2"}) {
        const Vec2 middle = boxOf(card).centre();
        game->down(middle);
        // A finger that has moved this far is dragging, so lifting it must not count as a tap,
        // neither on the open level 1 nor on level 2, which is for sale.
        game->move(middle + Vec2{0, 70});
        game->up(middle + Vec2{0, 70});
    }
    // From the very edge, where the finger has left the card before it has gone far enough to scroll.
    const Rect before = boxOf("level.2");
    const Vec2 edge{before.left + 2, before.centre().y};
    game->down(edge);
    // The press is 2 inside the left edge, so the first step of 4 already puts the finger outside
    // the card.
    for (const double distance : {4.0, 12.0, 60.0})
        game->move(edge - Vec2{distance, 0});
    game->up(edge - Vec2{60, 0});
    game->frames(1);

    // The strip followed the finger for more than 50 of its 60.
    EXPECT_LT(boxOf("level.2").left, before.left - 50);
    EXPECT_EQ(progress().coins, 250);
    EXPECT_EQ(game->scene(), GM().scnmnu);
}

TEST_F(Menu, TheFreeMasterAppSellsAModeAndOpensItOnTheNextTap) {
    start({.app = "YRBlia"});
    EXPECT_FALSE(game->canTap("random"));
    tapAll({"play", "mode.Ylaq"});
    // The first tap pays and stays on the page of modes; the second, below, opens the themes and
    // costs nothing more.
    EXPECT_EQ(progress().coins, 350);
    EXPECT_FALSE(game->canTap("theme.1"));

    game->tap("mode.Ylaq");
    EXPECT_TRUE(game->canTap("theme.1"));
    game->tap("back");
    EXPECT_TRUE(game->canTap("mode.Ylaq"));
    EXPECT_FALSE(game->canTap("name"));
    game->tap("back");
    EXPECT_TRUE(game->canTap("name"));
    EXPECT_TRUE(game->canTap("random"));
    EXPECT_EQ(progress().coins, 350);
}

TEST_F(Menu, APaidEditionHasNoShopAndNoVideo) {
    start({.app = "YRBlia", .edition = 2});
    EXPECT_TRUE(game->canTap("random"));
    EXPECT_FALSE(game->canTap("video"));
    tapAll({"play", "mode.Yzam"});
    EXPECT_TRUE(game->canTap("theme.1"));
    EXPECT_EQ(progress().coins, 1500);
}

TEST_F(Menu, ARandomStartOfAModeWithNoOpenLevelPlaysItsFirstForItsOwnBoard) {
    start({.app = "YRBlia"});
    tapAll({"play", "mode.Ydov", "back", "random"});
    finishGame(1000);
    EXPECT_EQ(GM().indexLevel, 1);
    // The level that the random start fell back on is now unlocked as well.
    EXPECT_EQ(savedBox()["ybd"]["tlvunlk"]["Ydov"][0], 1);
    // The score is filed on the board of the mode played; the first board keeps its seeded top of
    // 500.
    EXPECT_EQ(savedFile()["ldb_YRBlia3"][0]["score"], 1000);
    EXPECT_EQ(savedFile()["ldb_YRBlia1"][0]["score"], 500);
}

TEST_F(Menu, AHandedOverGameStartsByItselfUnlessThereIsNoModeToDraw) {
    start({.app = "YRBlia"});
    // A hand-over that names no mode asks for a draw. Nothing is unlocked yet, so the menu simply
    // stays open.
    GM().quickStart = QuickStart{};
    tapAll({"leaderboard", "back"});
    arriveAt(GM().scnmnu);

    GM().quickStart = QuickStart{ModeCode::Ydov, 70};
    tapAll({"leaderboard", "back"});
    arriveAt(GM().scngp);
    EXPECT_EQ(GM().indexLevel, 70);
    // The hand-over is used up, so the next visit to the menu does not start the game again.
    EXPECT_FALSE(GM().quickStart);
}

TEST_F(Menu, TheArcadeTakesFiveTokensOnceHoweverFastItIsTapped) {
    start();
    const Vec2 button = boxOf("arcade").centre();
    // One token less than the price: the tap gives a sound, but takes nothing and opens nothing.
    setPurse({.tokens = 4});
    game->tap(button);
    EXPECT_THAT(game->state().sounds, Contains(StartsWith("sfx_impact")));
    EXPECT_EQ(game->timesLogged("enter_arcade"), 0);

    setPurse({.tokens = 15});
    // Two quick presses must cost 5 once, so 15 tokens become 10 and not 5. The tap after them
    // must not enter a second time either.
    for (int tap = 0; tap < 2; ++tap) {
        game->down(button);
        game->up(button);
    }
    EXPECT_EQ(savedBox()["ybd"]["tokens"], 10);
    game->tap(button);
    EXPECT_EQ(game->timesLogged("enter_arcade"), 1);
}

TEST_F(Menu, TheBottomRowClosesUpOnceTheDailyRewardIsTaken) {
    start();
    const double middle = game->platform().screen.DCX;
    EXPECT_LT(boxOf("leaderboard").centre().x, middle - 100);
    tapAll({"daily", "ok", "message.3"});
    game->wait(1s);
    // With the reward's button gone the rest of the row moves together, which puts this button
    // exactly on the middle line. After a restart it has to be there from the start.
    EXPECT_DOUBLE_EQ(boxOf("leaderboard").centre().x, middle);
    start();
    EXPECT_FALSE(game->canTap("daily"));
    EXPECT_DOUBLE_EQ(boxOf("leaderboard").centre().x, middle);
}

TEST_F(Menu, BackFromTheArcadeTheChosenModeGoesOn) {
    start({.app = "YRBlia", .edition = 1});
    tapAll({"play", "mode.Yket", "back", "back", "arcade"});
    game->until("enter_arcade");
    // Leaves the arcade by changing the scene directly. The mode chosen before must still be set,
    // though the arcade was entered in between.
    game->platform().scenes.gotoScene(GM().scnmnu);
    arriveAt(GM().scnmnu);
    EXPECT_EQ(globals().gamemode, ModeCode::Yket);
    EXPECT_EQ(globals().lldbid, 2);
    EXPECT_FALSE(GM().isArcadeON);
}

TEST_F(Menu, TheNameFieldHoldsTwentyBytesOfWholeCharactersAndWhatItShowsIsKept) {
    start({.app = "Ydov", .language = "ja"});
    const std::string longest(20, 'a');
    // Each of these characters takes three bytes in UTF-8: six make 18, and a seventh would make
    // 21. It is dropped whole, as cutting at byte 20 would leave a broken character.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {longest, longest}, {longest + "a", longest}, {"ひつじひつじ羊", "ひつじひつじ"}}) {
        game->tap("name");
        game->type(typed);
        EXPECT_TRUE(game->shows(kept));
        EXPECT_EQ(GM().usr_name, kept);
        start();
        EXPECT_TRUE(game->shows(kept)) << "after a restart";
    }
}

TEST_F(Menu, TheDefaultNameIsInTheLanguageJustChosen) {
    start();
    tapAll({"stn", "language", "language.ja"});
    arriveAt(GM().scnmnu);
    EXPECT_TRUE(game->shows("お名前"));
}

TEST_F(Menu, TheLanguageChoiceStartsTheMenuMusicAndTheMenuGoesOnWithIt) {
    // The game is made here and not by start(), which would answer the language question itself.
    game.emplace(LaunchOptions{.app = "Ydov", .dataFolder = folder.path()});
    arriveAt(GM().scnstn);
    game->wait(3s);
    // Reading the state also forgets the sounds so far, so the check after the choice sees only
    // what came later.
    EXPECT_THAT(game->state().sounds, Contains("bgm_menu"));
    EXPECT_TRUE(game->platform().audio.isPlaying(musicChannel));

    game->tap("language.en");
    arriveAt(GM().scnmnu);
    EXPECT_THAT(game->state().sounds, testing::Not(Contains("bgm_menu")));
    EXPECT_TRUE(game->platform().audio.isPlaying(musicChannel));
}

TEST_F(Menu, TheRewardForRatingIsPaidOnceAndCountedUp) {
    start();
    GM().rateBonus = Reward{Currency::token, 25};
    game->wait(1s);
    // 12 tokens + 25 are saved at once, while the number on the screen is still counting up and
    // passes 15 on its way to 37.
    EXPECT_EQ(savedBox()["ybd"]["tokens"], 37);
    EXPECT_TRUE(game->shows("15"));
    game->wait(10s);
    EXPECT_TRUE(game->shows("37"));
}

TEST_F(Menu, AModeWithoutLevelsReachesItsMenuWherePlayDoesNothing) {
    for (const auto* app : {"Yjod", "Yuct", "Yvaz", "Yrin", "Ycep"}) {
        start({.app = app});
        game->tap("play");
        EXPECT_TRUE(game->canTap("play")) << app;
        EXPECT_TRUE(game->map()) << app;
    }
}

TEST_F(Menu, TheBackdropFallsBackToTheFirstMap) {
    const test::TemporaryFolder assets;
    std::filesystem::create_directory(assets.path() / "_imgYRBlia");
    // Map 2 exists in this asset folder but cannot be read as a map, and map 40 does not exist.
    // Both must end with the first map, whose size is taken before anything is broken.
    assets.write("_imgYRBlia/mapYdov2.tmx", "no map");
    start({.app = "Ydov", .assetFolder = assets.path()});
    const Vec2 firstSize = game->map()->grid().levelSize();
    for (const int brokenOrMissing : {2, 40}) {
        GM().indexMap = brokenOrMissing;
        tapAll({"leaderboard", "back"});
        arriveAt(GM().scnmnu);
        ASSERT_TRUE(game->map());
        EXPECT_EQ(game->map()->grid().levelSize(), firstSize);
    }
    EXPECT_TRUE(game->hasPrinted("mapYdov2.tmx"));
}

} // namespace
} // namespace qdl
