/*
 * Checks which cells a crop pattern reaches, and after what delay, on small sketched maps. Most
 * tests only ask sweep for its list, which needs no clock; the last one lets suckCrops and
 * genCrops run their course and reads what they counted. The fixture hands over its own counter,
 * so the results start from 0 and not from the crops of the level.
 */
#include "rabbit/rabbit_profile.hpp"
#include "rules/harvest/crops.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using enum Direction;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// The sweeps of a sketched level, counted in a count of their own.
struct CropsField : HarvestField {
    explicit CropsField(const Sketch& sketch) : HarvestField(sketch) {}

    CropWorld world() { return {play, harvest, rabbitHarvestProfile.layers, rabbitHarvestProfile.tiles, count}; }
    std::vector<SweepCell> cells(const CropPattern& pattern, SweepFor use) {
        return sweep(world(), rabbit().cell(), pattern, use).cells;
    }

    int count = 0;
};

auto at(Cell cell, int delay) {
    return testing::AllOf(Field(&SweepCell::cell, cell), Field(&SweepCell::delay, Millis(delay)));
}

TEST(HarvestCrops, ALineEndsAtAWallAndEachCropComesInItsTurn) {
    CropsField field({".c.", ".c.", ".|.", ".c.", ".c.", ".R."});
    // The rabbit is at {2, 6}. The crop next to it comes after 120 ms and the following one 90 ms
    // later; the wall at {2, 3} keeps the two crops beyond it out of the list.
    EXPECT_THAT(field.cells({.name = "front", .direction = u}, SweepFor::harvest),
                ElementsAre(at({2, 5}, 120), at({2, 4}, 210)));
    EXPECT_THAT(field.cells({.name = "fixdir", .direction = u}, SweepFor::harvest), IsEmpty());
}

TEST(HarvestCrops, ASquareRunsItsLinesAtOnceEachInTheWayOfTheStep) {
    CropsField field({"ccccc", "ccccc", "ccRcc", "ccccc", "ccccc"});
    const auto cells = field.cells({.name = "sqr", .direction = r}, SweepFor::harvest);
    ASSERT_EQ(cells.size(), 24U); // All but its own centre.
    // The step goes right, so the line along row 1 runs from column 1 to column 2, 60 ms apart.
    EXPECT_THAT(std::vector(cells.begin(), cells.begin() + 2), ElementsAre(at({1, 1}, 150), at({2, 1}, 210)));
}

TEST(HarvestCrops, ScatteredCellsStopAtSixteenCropsSuckedAndTwelvePlanted) {
    Sketch crops(20, std::string(20, 'c'));
    Sketch ground(20, std::string(20, '.'));
    // Leaves 399 cells around the rabbit, far more than either limit, so it is the limits that
    // settle the sizes.
    crops[10][10] = ground[10][10] = 'R';
    EXPECT_EQ(CropsField(crops).cells({.name = "rnd_sg"}, SweepFor::harvest).size(), 16U);
    EXPECT_EQ(CropsField(ground).cells({.name = "rnd_sg"}, SweepFor::planting).size(), 12U);
}

TEST(HarvestCrops, RandomPatternsReachMapsTooSmallToKeepClearOfTheirEdges) {
    CropsField crops({"ccc", "cRc", "ccc"});
    CropsField ground({"...", ".R.", "..."});
    // Draws repeatedly, since a single random draw could succeed by luck.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_THAT(crops.cells({.name = "rnd_sqr"}, SweepFor::harvest), testing::Not(IsEmpty()));
        const auto sucked = crops.cells({.name = "rnd_sg"}, SweepFor::harvest);
        EXPECT_THAT(sucked.size(), testing::AllOf(testing::Gt(0U), testing::Le(16U)));
        const auto planted = ground.cells({.name = "rnd_sg"}, SweepFor::planting);
        EXPECT_THAT(planted.size(), testing::AllOf(testing::Gt(0U), testing::Le(12U)));
    }
}

/// A cell that has changed while its sweep was on the way counts for nothing.
TEST(HarvestCrops, ACellCountsOnlyIfItIsAsItWasWhenItsTimeComes) {
    CropsField field({"#######", "#Rcccc#", "#.....#", "#######"});
    suckCrops(field.world(), field.rabbit(), field.rabbit().cell(), {.name = "front", .direction = r});
    field.map.setTile(field.find('c'), rabbitHarvestProfile.layers.crops, 0); // Eaten before its turn.
    field.driver.wait(1s);
    // Four crops lay ahead and one was gone before its turn, which leaves three taken away.
    EXPECT_EQ(field.count, -3);

    field.count = 0;
    genCrops(field.world(), field.rabbit().cell() + Cell{0, 1}, {.name = "front", .direction = r});
    field.map.setTile(field.rabbit().cell() + Cell{2, 1}, rabbitHarvestProfile.layers.crops, 1); // Grown meanwhile.
    field.driver.wait(1s);
    // Planting starts below the rabbit, with four free cells ahead; the second of them was filled
    // in the meantime, so three count.
    EXPECT_EQ(field.count, 3);
}

} // namespace
} // namespace qdl
