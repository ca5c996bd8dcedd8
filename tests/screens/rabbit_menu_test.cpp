/*
 * Checks the menu of the apps that share the Tbak mode: how a level number becomes a theme and a
 * map, which cards of the level grid can be tapped, and what random starts, "next" and the result
 * do with the chosen level. Progress is often written straight into the save box before the menu
 * is opened, and the outcome is read from the play request and the saved files. The play scene
 * itself is not played; the result is reached through a debug switch.
 */
#include "core/family.hpp"
#include "framework/dialogs/clear_menu.hpp"
#include "rabbit/level_grid.hpp"
#include "rabbit/level_start.hpp"
#include "screens/level_choice.hpp"
#include "screens/mode_table.hpp"
#include "screens_fixture.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RabbitMenu : public ScreensTest {
protected:
    void startRabbit(LaunchOptions options = {.app = "TVNxor"}) { start(std::move(options)); }

    const MenuMode& harvest() { return menuMode(context().build.family(), ModeCode::Tbak); }

    /// The numbers shown on the grid's cards, open or not.
    std::size_t cardCount() {
        // A text made only of digits counts as a card, so any other bare number on the page would
        // be counted too. The test for empty is needed because all_of() is true for an empty text.
        return std::ranges::count_if(game->texts(), [](const auto& seen) {
            return !seen.text.empty() && std::ranges::all_of(seen.text, [](char c) { return c >= '0' && c <= '9'; });
        });
    }

    /// The cards of the grid that a tap would start.
    std::vector<int> openCards() {
        std::vector<int> cards;
        // Cards are numbered within their theme, from 1 to 30, whatever level they stand for.
        for (int card = 1; card <= 30; ++card)
            if (game->canTap(fmt::format("level.{}", card)))
                cards.push_back(card);
        return cards;
    }
};

TEST_F(RabbitMenu, ALevelNumberNamesItsThemeItsMapAndWhereItIsSaved) {
    struct Case {
        int level;
        int theme;
        int indexMap;
    };
    startRabbit();
    // A theme has 30 levels: 37 = 30 + 7 is map 7 of theme 2, and 120 = 3 * 30 + 30 is the last
    // map of theme 4.
    for (const Case& row : {Case{1, 1, 1}, Case{30, 1, 30}, Case{31, 2, 1}, Case{37, 2, 7}, Case{120, 4, 30}}) {
        SCOPED_TRACE(row.level);
        chooseLevel(context(), row.level, harvest());
        EXPECT_EQ(globals().tileSet, (TileThemes{row.theme, row.theme, row.theme}));
        EXPECT_EQ(GM().indexTheme, row.theme);
        EXPECT_EQ(GM().indexMap, row.indexMap);
        EXPECT_EQ(GM().indexLevel, row.level) << "the level's stars and unlock are saved under this";
        EXPECT_EQ(GM().mapPath, "_imgTVNxor/");
        EXPECT_EQ(GM().mapNext, fmt::format("mapTbak{}.tmx", row.indexMap));
        EXPECT_EQ(GM().playRequest.level, row.level);
    }
}

TEST_F(RabbitMenu, AFirstStartOfTheFreeMasterAppLeadsFromPlayToTheFirstLevel) {
    startRabbit();
    EXPECT_EQ(GM().cur_currency, (Purse{.coins = 450, .tokens = 18}));
    EXPECT_FALSE(game->canTap("random")) << "no mode is unlocked yet";
    EXPECT_FALSE(game->shows("Best"));

    tapAll({"play", "mode.Tbak"});
    EXPECT_EQ(progress().coins, 450) << "the harvest is free";
    EXPECT_THAT(openCards(), IsEmpty()) << "the themes come before the levels";
    EXPECT_FALSE(game->canTap("name"));
    game->tap("theme.1");
    EXPECT_THAT(openCards(), ElementsAre(1));
    // Opening the theme unlocked its first level, and the count of unlocked levels went up with
    // it.
    EXPECT_EQ(progress().nlvulk, 1);
    EXPECT_FALSE(game->canTap("theme.1"));

    game->tap("level.1");
    game->frames(2);
    EXPECT_EQ(GM().playRequest.mode, ModeCode::Tbak);
    EXPECT_EQ(GM().indexLevel, 1);
    EXPECT_EQ(savedFile()["ldbid_TVNxor"], "TVNxor");
}

TEST_F(RabbitMenu, TheGridShowsTheOpenLevelsOfItsThemeAndTheirStars) {
    struct Case {
        int theme;
        std::vector<int> unlocked; ///< levels
        std::vector<int> open;     ///< cards of the theme
    };
    startRabbit({.app = "Tbak"});
    // Theme 3 holds levels 61 to 90, so 62 is its card 2, 90 its card 30, and 91 belongs to the
    // next theme. Level 1 opens without being listed, but theme 4 gives no such free card: with
    // 120 unlocked, card 30 alone is open.
    for (const Case& row : {Case{1, {}, {1}}, Case{1, {2, 30, 31}, {1, 2, 30}}, Case{3, {61, 62, 90, 91}, {1, 2, 30}},
                            Case{4, {120}, {30}}}) {
        SCOPED_TRACE(row.theme);
        // Clears what the row before unlocked, including the level that opening a theme adds by
        // itself.
        progress().tlvunlk.list(ModeCode::Tbak).assign(512, 0);
        for (const int level : row.unlocked)
            progress().tlvunlk.set(ModeCode::Tbak, level, 1);
        tapAll({"play", fmt::format("theme.{}", row.theme)});
        EXPECT_EQ(cardCount(), 30);
        EXPECT_THAT(openCards(), testing::ContainerEq(row.open));
        // Two steps back, from the grid to the themes and from there to the menu, where the next
        // row finds "play".
        tapAll({"back", "back"});
    }
}

TEST_F(RabbitMenu, ALockedCardNeitherStartsNorClicks) {
    startRabbit({.app = "Tbak"});
    tapAll({"play", "theme.1"});
    // Forgets the clicks made on the way here, so that a click heard below could come only from
    // the locked card.
    game->state();
    // A locked card cannot be tapped by name, so the place where it is drawn is tapped.
    game->tap(LevelGrid::cardCentre(2));
    game->wait(500ms);
    EXPECT_EQ(game->scene(), GM().scnmnu);
    EXPECT_THAT(game->state().sounds, Not(Contains("sfx_click")));
}

TEST_F(RabbitMenu, ATypedNameIsKeptOverARestart) {
    startRabbit({.app = "Tbak"});
    game->tap("name");
    game->type("Hopper");
    startRabbit({.app = "Tbak"});
    EXPECT_EQ(GM().usr_name, "Hopper");
    EXPECT_TRUE(game->shows("Hopper"));
}

TEST_F(RabbitMenu, ARandomStartDrawsFromTheUnlockedOnlyAndIsHandedOverOnce) {
    startRabbit();
    EXPECT_FALSE(quickStart(context())) << "no mode is unlocked";
    // An unlocked mode is not enough: without an open level there is still nothing to draw, and
    // quickStart() again returns false.
    progress().tmdulk.insert(ModeCode::Tbak);
    EXPECT_FALSE(quickStart(context())) << "and then no level";

    for (const int level : {5, 47})
        progress().tlvunlk.set(ModeCode::Tbak, level, 1);
    GM().quickStart = QuickStart{.AQStartMode = ModeCode::Tbak};
    tapAll({"leaderboard", "back"});
    game->until("gameStart_levelInfo", 5s);
    EXPECT_EQ(GM().playRequest.mode, ModeCode::Tbak);
    EXPECT_THAT(GM().indexLevel, testing::AnyOf(5, 47));
    // Level 47 = 30 + 17 lies in theme 2, so the theme has to follow the level drawn.
    EXPECT_EQ(GM().indexTheme, GM().indexLevel == 5 ? 1 : 2);
    EXPECT_FALSE(GM().quickStart);
}

TEST_F(RabbitMenu, ASingleModeAppAlwaysChoosesItsOwnModeAndShowsItsBest) {
    startRabbit({.app = "Tbak"});
    EXPECT_FALSE(game->canTap("random"));
    EXPECT_TRUE(game->shows("Best: 0"));
    // A mode left over from elsewhere must not survive the next opening of the menu.
    globals().gamemode = ModeCode::Yfum;
    tapAll({"leaderboard", "back"});
    arriveAt(GM().scnmnu);
    EXPECT_EQ(globals().gamemode, ModeCode::Tbak);
    EXPECT_EQ(globals().lldbid, 1);
}

TEST_F(RabbitMenu, AThemePastTheEndOfAModesListShowsNoCards) {
    startRabbit({.app = "Ygeb"});
    tapAll({"play", "theme.2"});
    // The second theme is only partly filled, with 16 cards. The third has none, yet the page
    // opens and can be left.
    EXPECT_EQ(cardCount(), 16);
    tapAll({"back", "theme.3"});
    EXPECT_EQ(cardCount(), 0);
    EXPECT_TRUE(game->canTap("back"));
}

TEST_F(RabbitMenu, NextWalksThroughTwentyMapsOfAThemeAndThenThroughItsLastTen) {
    struct Case {
        int map;
        bool goesOn;
    };
    startRabbit({.app = "Tbak"});
    // Maps 20 and 30 each end a stretch, so "next" keeps the map there; 29 still leads on to 30.
    for (const auto& [map, goesOn] :
         {Case{1, true}, Case{19, true}, Case{20, false}, Case{29, true}, Case{30, false}}) {
        SCOPED_TRACE(map);
        // Adding 30 puts the map in theme 2, so a mix-up of level and map numbers would show.
        chooseLevel(context(), 30 + map, harvest());
        // The menu is put straight onto the current scene, as no level is cleared here.
        genClearMenu(context(), game->platform().scenes.current()->view());
        game->tap("next");
        EXPECT_EQ(GM().indexMap, goesOn ? map + 1 : map);
        EXPECT_EQ(GM().indexLevel, 30 + GM().indexMap) << "the level follows the map";
        EXPECT_EQ(GM().playRequest.map, fmt::format("_imgTVNxor/mapTbak{}.tmx", GM().indexMap));
        // The change of scene that "next" began has to end before the following row builds its
        // menu on the current scene.
        EXPECT_TRUE(game->runUntil([&] { return !game->platform().scenes.isChanging(); }, 5s));
    }
}

/// The result is reached only by the debug switch, on what the menu and the last game left.
TEST_F(RabbitMenu, TheResultOfADebugRunPaysTheHarvestsStarsAndFilesItOnTheModesBoard) {
    struct Case {
        int score;
        int stars;
        int bonus;
        bool isNewBest;
    };
    start({.app = "Tbak", .debug = {"ON", "GameOverScene"}}, {.isOffline = true}); // No rate dialog to cover it.
    // The bonus is paid for each run that earns stars, the last one included, though its 5 only
    // equals the record and gets no applause.
    for (const Case row : {Case{0, 0, 0, false}, Case{3, 3, 50, true}, Case{5, 3, 50, true}, Case{5, 3, 50, false}}) {
        SCOPED_TRACE(row.score);
        const int coins = progress().coins;
        tapAll({"play", "theme.1"});
        // The debug switch skips the play scene, so the score must be in place before the level is
        // tapped.
        globals().score = row.score;
        // Forgets the earlier sounds, so the applause of the row before is not counted for this
        // one.
        game->state();
        game->tap("level.1");
        arriveAt(GM().scngov);
        EXPECT_EQ(savedBox()["tvk"]["coins"], coins + row.bonus);
        EXPECT_EQ(GM().cur_currency.coins, coins + row.bonus);
        EXPECT_EQ(savedBox()["tvk"]["tlvstars"]["Tbak"][0], row.stars);
        EXPECT_EQ(game->shows("+50"), row.bonus > 0);
        EXPECT_EQ(testing::Value(game->state().sounds, Contains("sfx_applause")), row.isNewBest);
        game->tap("menu");
        arriveAt(GM().scnmnu);
    }
    EXPECT_EQ(savedFile()["hscr_Tbak"], 5);
    EXPECT_EQ(savedBox()["hscr"]["1"], 5);
    // Four entries for the four runs above, and the best of them comes first.
    EXPECT_EQ(savedFile()["ldb_TVNxor1"].size(), 4) << "no made-up players are seeded";
    EXPECT_EQ(savedFile()["ldb_TVNxor1"][0]["score"], 5);
    EXPECT_TRUE(game->shows("Best: 5"));

    game->tap("leaderboard");
    arriveAt(GM().scnldb);
    EXPECT_TRUE(game->shows("5"));
}

TEST_F(RabbitMenu, ARandomRetryFromTheResultGoesThroughTheMenuStraightIntoALevelOfTheMode) {
    start({.app = "Tbak", .debug = {"ON", "GameOverScene"}}, {.isOffline = true});
    // Level 1 is opened by entering the theme, so the draw below is among 1, 2 and 3.
    for (const int level : {2, 3})
        progress().tlvunlk.set(ModeCode::Tbak, level, 1);
    tapAll({"play", "theme.1", "level.1"});
    arriveAt(GM().scngov);
    // The count is taken before the retry and compared afterwards, as the way to the first result
    // has already opened the theme page.
    const int overlays = game->timesLogged("enter_menuTheme");
    game->tap("retry.random");
    arriveAt(GM().scngov);
    EXPECT_EQ(game->timesLogged("gameStart_levelInfo"), 1);
    EXPECT_EQ(game->timesLogged("enter_menuTheme"), overlays) << "no overlay is shown";
    EXPECT_THAT(GM().indexLevel, testing::AnyOf(1, 2, 3));
    EXPECT_FALSE(GM().quickStart);
}

} // namespace
} // namespace qdl
