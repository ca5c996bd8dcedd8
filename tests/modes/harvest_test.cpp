/*
 * Checks that the eight sheep levels load with crops, hostile actors and a working start, then
 * uses a small drawn field to check eating. The level test plays real maps through the driver,
 * while the second test needs no level at all.
 */
#include "modes/harvest/sheep_harvest.hpp"
#include "support/harvest_field.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

constexpr int sheepLevels = 8;

TEST(SheepHarvestLevels, EveryLevelHasItsSheepCropsAndIntrudersAndTheSheepSetsOffAtTheFirstSwipe) {
    for (int level = 1; level <= sheepLevels; ++level) {
        drive::Driver driver({.app = "Ydov"});
        Play& play = startGame(driver, {.mode = ModeCode::Ysol, .level = level});
        const auto& harvest = dynamic_cast<const SheepHarvest&>(play.mode());
        EXPECT_GT(harvest.data().nCrops, 0) << "level " << level;
        EXPECT_THAT(play.pool.hostile, testing::Not(testing::IsEmpty())) << "level " << level;
        EXPECT_FALSE(driver.hasPrinted("mapNext not found")) << "level " << level;
        const Cell start = play.player().cell();
        // The start may be walled on some sides, so the ways are tried in turn until one moves the
        // sheep.
        for (const auto way : {drive::Swipe::right, drive::Swipe::down, drive::Swipe::left, drive::Swipe::up}) {
            driver.swipe(way);
            driver.wait(600ms);
            if (play.player().cell() != start)
                break;
        }
        EXPECT_NE(play.player().cell(), start) << "level " << level;
    }
}

TEST(SheepHarvest, TheSheepEatsTheCropsThatItWalksOver) {
    HarvestField field({"#######", "#Rccc.#", "#######"}, HarvestFamily::sheep);
    field.swipe(drive::Swipe::right);
    // The actor is reached through rabbit() even in the sheep family; its eating sequence to the
    // right proves the bite.
    EXPECT_TRUE(field.runUntil([&] { return field.rabbit().sequence() == "etr"; }, 2s));
}

} // namespace
} // namespace qdl
