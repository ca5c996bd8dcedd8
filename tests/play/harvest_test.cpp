#include "app/launch_options.hpp"
#include "fakes/fake_platform.hpp"
#include "play/harvest_bot.hpp"
#include "play/recordings.hpp"
#include "support/harvest_field.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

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

TEST(HarvestLevels, EverySheepMazeSetsItsSheepAmongItsCropsAndPests) {
    const int levels = bakedLevels("_imgYRBlia", "Ysol");
    ASSERT_EQ(levels, 8);
    for (int level = 1; level <= levels; ++level) {
        HarvestField field(level, HarvestFamily::sheep);
        EXPECT_GT(field.cropsLeft(), 0) << "level " << level;
        EXPECT_FALSE(field.driver.sprites("intruder").empty()) << "level " << level;
        EXPECT_THAT(field.driver.state().missing, testing::IsEmpty()) << "level " << level;
    }
}

} // namespace
} // namespace qdl
