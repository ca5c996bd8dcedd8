#include "app/launch_options.hpp"
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"
#include "support/harvest_bot.hpp"
#include "support/harvest_field.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace qdl {
namespace {

/// The levels of a harvest mode that the build has baked.
int bakedLevels(const char* folderName = "_imgTVNxor", const char* mode = "Tbak") {
    int count = 0;
    const auto folder = assetFoldersOf({}).back() / folderName;
    while (std::filesystem::exists(folder / fmt::format("map{}{}.tmx", mode, count + 1)))
        ++count;
    return count;
}

TEST(HarvestLevels, EveryLevelIsClearedByABotThatSeesOnlyTheScreen) {
    const int levels = bakedLevels();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        HarvestField field(level);
        HarvestBot bot(field.driver);
        EXPECT_TRUE(bot.harvest()) << "level " << level;
        EXPECT_EQ(field.cropsLeft(), -1) << "level " << level;
    }
}

/// A new player looks before the first swipe: no pest reaches a rabbit that stands still for the first seconds.
TEST(HarvestLevels, EveryLevelGivesAStillRabbitTimeToLookAround) {
    constexpr long lookingFrames = 3 * framesPerSecond;
    const int levels = bakedLevels();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        HarvestField field(level);
        field.driver.frames(lookingFrames);
        EXPECT_FALSE(field.rabbit().p.isHitten) << "level " << level;
    }
}

/// The rabbit's app from its menu to the first level's clear, as the recording of its harvest.
TEST(HarvestLevels, TheFirstLevelPlayedFromTheMenuIsClearedAndSaved) {
    const test::TemporaryFolder saves;
    drive::Driver app({.app = "TVNxor", .dataFolder = saves.path()});
    for (const auto* button : {"play", "mode.Tbak", "theme.1", "level.1", "ok"})
        app.tap(button);
    app.tap(app.platform().screen.centre());
    app.frames(2);
    HarvestBot bot(app);
    ASSERT_TRUE(bot.harvest());
    ASSERT_TRUE(app.runUntil([&] { return app.canTap("next"); }, 5s));
    const FamilyProgress& saved = app.context().saveBox.progress();
    EXPECT_EQ(saved.tlvunlk.get(ModeCode::Tbak, 2), 1);
    EXPECT_GE(saved.tlvstars.get(ModeCode::Tbak, 1), 1); // The level's star lies on the way.
    keepRecording(app, "Tbak");
}

/// A sheep maze ends when the sheep is caught or when its last crop is eaten; what the sheep ate is its result.
TEST(HarvestLevels, EverySheepMazeIsClearedByABotThatSeesOnlyTheScreen) {
    const int levels = bakedLevels("_imgYRBlia", "Ysol");
    ASSERT_EQ(levels, 8);
    for (int level = 1; level <= levels; ++level) {
        HarvestField field(level, HarvestFamily::sheep);
        const int crops = field.cropsLeft();
        EXPECT_GT(crops, 0) << "level " << level;
        EXPECT_FALSE(field.driver.sprites("intruder").empty()) << "level " << level;
        std::set<Cell> walls;
        for (const char* wall : {"solid", "obstacle"})
            for (const auto& cell : field.driver.cells(sheepLayout.walls, wall).entries)
                if (cell.value != "getGate" && cell.value != "getMud")
                    walls.insert(cell.cell);
        for (const auto& logo : field.driver.cells(2, "logo").entries)
            EXPECT_FALSE(walls.contains(logo.cell)) << "level " << level << ": the logo lies under a wall";
        HarvestBot bot(field.driver, sheepLayout);
        EXPECT_TRUE(bot.harvest()) << "level " << level;
        EXPECT_EQ(field.cropsLeft(), 0) << "level " << level;
        EXPECT_FALSE(field.driver.context().GM.playing) << "level " << level;
        EXPECT_GE(field.play.mode().handedOverScore(), crops) << "level " << level; // Planted ones count too.
        EXPECT_THAT(field.driver.state().missing, testing::IsEmpty()) << "level " << level;
    }
}

/// The sheep's master app, from buying the harvest in its menu through its eight mazes, each bought with the coins
/// that the ones before brought in; the next start finds what each game saved. Its first maze is the recording of
/// the sheep's harvest.
TEST(HarvestLevels, EverySheepMazePlayedFromTheMasterMenuSavesItsResult) {
    constexpr int mazes = 8;
    const test::TemporaryFolder saves;
    std::array<int, mazes + 1> eaten{};
    int board = 0;
    int coins = 0;
    {
        drive::Driver app({.app = "YRBlia", .dataFolder = saves.path()});
        const Context& context = app.context();
        for (const auto* button : {"language.en", "play", "mode.Ysol", "mode.Ysol"})
            app.tap(button); // The first tap on the card buys the mode.
        for (int level = 1; level <= mazes; ++level) {
            SCOPED_TRACE(level);
            const std::string card = fmt::format("level.{}", level);
            app.tap("theme.1");
            app.tap(card);
            if (level > 1)
                app.tap(card); // The first tap buys it.
            app.tap("ok");
            app.tap(app.platform().screen.centre());
            app.frames(2);
            coins = context.saveBox.progress().coins;
            HarvestBot bot(app, sheepLayout);
            ASSERT_TRUE(bot.harvest());
            eaten.at(level) = currentPlay(app).mode().handedOverScore();
            coins += context.globals.coinGot + 50; // Three stars bring 50 coins.
            board = context.globals.lldbid;
            ASSERT_TRUE(reachesResult(app, 10s));
            app.frames(2);
            EXPECT_TRUE(app.shows(std::to_string(eaten.at(level))));
            if (level == 1)
                keepRecording(app, "Ysol");
            app.wait(1s); // The way in, after which a request to rate may show.
            if (app.canTap("rate.later"))
                app.tap("rate.later"); // Asked after a few games.
            for (const auto* button : {"menu", "play", "mode.Ysol"})
                app.tap(button);
        }
    }
    drive::Driver app({.app = "YRBlia", .dataFolder = saves.path()});
    SaveBox& box = app.context().saveBox;
    const FamilyProgress& saved = box.progress();
    EXPECT_TRUE(saved.tmdulk.contains(ModeCode::Ysol));
    for (int level = 1; level <= mazes; ++level) {
        EXPECT_GT(eaten.at(level), 0) << level;
        EXPECT_EQ(saved.tlvunlk.get(ModeCode::Ysol, level), 1) << level;
        EXPECT_EQ(saved.tlvstars.get(ModeCode::Ysol, level), 3) << level;
        EXPECT_EQ(saved.tlvscore.get(ModeCode::Ysol, level), eaten.at(level)) << level;
    }
    EXPECT_EQ(saved.tlvunlk.get(ModeCode::Ysol, mazes + 1), 0); // A sheep's level is bought, never won.
    EXPECT_EQ(box.hscr.at(board), *std::ranges::max_element(eaten));
    EXPECT_EQ(saved.coins, coins);
}

} // namespace
} // namespace qdl
