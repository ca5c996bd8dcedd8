#include "play/harvest_bot.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

/// The first levels teach walking, an intruder that bounces, and bonus crops.
TEST(HarvestLevels, TheFirstLevelsAreClearedByABotThatSeesOnlyTheScreen) {
    for (const int level : {1, 2, 3}) {
        HarvestField field(level);
        HarvestBot bot(field.driver);
        EXPECT_TRUE(bot.harvest()) << "level " << level;
        EXPECT_EQ(field.cropsLeft(), -1) << "level " << level;
    }
}

} // namespace
} // namespace qdl
