#include "app/launch_options.hpp"
#include "play/harvest_bot.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace qdl {
namespace {

/// The rabbit's levels that the build has baked.
int bakedLevels() {
    int count = 0;
    const auto folder = assetFoldersOf({}).back() / "_imgTVNxor";
    while (std::filesystem::exists(folder / ("mapTbak" + std::to_string(count + 1) + ".tmx")))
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

} // namespace
} // namespace qdl
