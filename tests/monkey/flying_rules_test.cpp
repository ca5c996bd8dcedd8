/*
 * Checks the flying game's rules by calling them directly, without a scene. The first tests cover
 * rewards, the placing of gaps, the catalogue and the worlds. The wardrobe tests load a SaveData
 * box into a FlyingRun, which corrects and merges what was saved and writes the result back into
 * the box. Slots count from 0 and item numbers from 1, so item(0, 3) is datacprt[0][2].
 */
#include "monkey/flying/catalogue.hpp"
#include "monkey/flying/flight_scene.hpp"
#include "monkey/flying/medals.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "monkey/flying/worlds.hpp"

#include <gmock/gmock.h>

#include <set>

namespace qdl {
namespace {

using testing::Each;
using testing::ElementsAre;

struct RewardCase {
    int score;
    int difficulty;
    RunReward reward;
};

TEST(FlyingRules, AMedalAndItsBonusGrowWithTheScoreAndTheDifficulty) {
    // Each row is a score, a difficulty and the medal, bonus and gems expected. Neighbouring
    // scores stand on both sides of a step: the medal rises between 14 and 15 and between 74 and
    // 75, and the first gem comes between 99 and 100.
    const RewardCase cases[] = {
        {0, 3, {1, 0, 0}},    {14, 1, {1, 1, 0}},   {15, 1, {2, 12, 0}},   {20, 2, {2, 16, 0}},
        {30, 1, {3, 47, 0}},  {50, 1, {4, 82, 0}},  {74, 4, {4, 127, 0}},  {75, 1, {5, 152, 0}},
        {80, 1, {5, 154, 0}}, {99, 2, {5, 179, 0}}, {100, 4, {5, 229, 1}}, {250, 3, {5, 270, 2}},
    };
    for (const auto& [score, difficulty, expected] : cases) {
        const RunReward reward = rewardFor(score, difficulty);
        EXPECT_EQ(reward.medal, expected.medal) << score;
        EXPECT_EQ(reward.bonus, expected.bonus) << score << " at " << difficulty;
        EXPECT_EQ(reward.gems, expected.gems) << score;
    }
}

TEST(FlyingRules, TheGapKeepsBelowTheTopThenAboveTheGroundEvenWhereTheBoundsCross) {
    // The lower end is 420 - 110 = 310, so 200 + 150 = 350 is cut to 310. In the next case 200 -
    // 150 = 50 is raised to 110.
    EXPECT_EQ(nextGapCentre(200, 150, 110, 0, 420), 310);    // held above the ground
    EXPECT_EQ(nextGapCentre(200, -150, 110, 0, 420), 110);   // held below the top
    EXPECT_EQ(nextGapCentre(200, -150, 110, -80, 420), 190); // a taller screen lets it rise higher
    EXPECT_EQ(nextGapCentre(200, 0, 110, -300, 420), 310);   // the bounds cross: the ground wins
}

TEST(FlyingRules, EachEditionOwnsSevenItemsAndSellsUpToItsLimits) {
    for (const bool isPaid : {false, true}) {
        const Catalogue catalogue = flyingCatalogue(isPaid);
        int owned = 0;
        // The pointer to the member serves as the predicate, so this counts the items whose unlock
        // flag is set.
        for (const auto& items : catalogue)
            owned += static_cast<int>(std::ranges::count_if(items, &PartItem::unlock));
        EXPECT_EQ(owned, 7);
        EXPECT_TRUE(catalogue[3][6].unlock) << "slot 4's item 7 comes with the game";
        EXPECT_EQ(catalogue[worldSlot].size(), isPaid ? 8U : 5U);
    }
    // The free edition's limit for slot 4 is 6, although its item 7 is owned from the start, so
    // ownership cannot be worked out from these limits.
    EXPECT_THAT(partLimits(false), ElementsAre(6, 5, 5, 6, 8, 5));
    EXPECT_EQ(flyingCatalogue(true)[0][5].costtype, Currency::token) << "item 6 of slot 1 costs gems";
}

TEST(FlyingRules, WorldsPutTheGroundWhereTheirTableSays) {
    const std::vector<double> heights = {64, 64, 64, 64, 18, 58, 18, 18, 64, 64, 64, 64};
    for (int world = 1; world <= worldCount; ++world)
        EXPECT_EQ(worldLook(world).groundHeight, heights[static_cast<std::size_t>(world - 1)]) << world;
    // Compares addresses: numbers past the last world wrap round, and 13 gives the very entry of
    // world 1.
    EXPECT_EQ(&worldLook(13), &worldLook(1));
}

TEST(FlyingWardrobe, ASavedOutfitOutsideItsCatalogueWearsTheFirstItemOfThatSlot) {
    SaveData box;
    box.cur_chrset = {13, 0, -4, 11, 16, 9}; // slot 4 holds 10 items, and the free edition 5 worlds
    FlyingRun run;
    restoreWardrobe(run, box, false);
    // 0 and -4 lie below the first item, 11 is past the 10 items of slot 4, and 9 is past the 5
    // worlds, so these four become 1. 13 and 16 are within their slots and stay.
    EXPECT_THAT(run.datachr, ElementsAre(13, 1, 1, 1, 16, 1));
    EXPECT_EQ(run.world(), 1);
    // The corrected outfit goes back into the box, so that the save and the run agree.
    EXPECT_THAT(box.cur_chrset, ElementsAre(13, 1, 1, 1, 16, 1));
    EXPECT_EQ(box.cur_wld, 1);
}

TEST(FlyingWardrobe, SavedFlagsCountWhereTheSaveHasThemAndDefaultsStandElsewhere) {
    SaveData box;
    // An empty optional, a list that is too short and an empty list all mean that nothing was
    // saved for an item. The world list has six flags: world 6 takes its own from there, while
    // world 7 keeps the catalogue's default and stays locked.
    box.cur_cprtset = {{true, true, std::nullopt}, {false}, {}, {}, {}, {true, std::nullopt, true, false, true, true}};
    FlyingRun run;
    restoreWardrobe(run, box, true);
    EXPECT_TRUE(run.item(0, 2).unlock);
    EXPECT_FALSE(run.item(0, 3).unlock);
    EXPECT_FALSE(run.item(1, 1).unlock) << "the save has the last word, even on an item owned at first";
    EXPECT_TRUE(run.item(3, 7).unlock);
    EXPECT_TRUE(run.item(worldSlot, 6).unlock);
    EXPECT_FALSE(run.item(worldSlot, 7).unlock);
    ASSERT_EQ(box.cur_cprtset.size(), slots);
    EXPECT_EQ(box.cur_cprtset[worldSlot].size(), 8U) << "the merged catalogue goes back into the box";
}

TEST(FlyingWardrobe, ARandomOutfitIsDrawnFromOwnedItemsAndASlotWithNoneWearsItsFirst) {
    SaveData box;
    FlyingRun run;
    restoreWardrobe(run, box, true);
    // Leaves slot 3 with nothing owned, the case in which there is nothing to draw from.
    for (auto& item : run.datacprt[2])
        item.unlock = false;
    // Index 4 is item 5, which joins item 1 as the second owned item of its slot; likewise index 2
    // is world 3.
    run.datacprt[0][4].unlock = true;
    run.datacprt[worldSlot][2].unlock = true;
    Random random(7);
    std::set<int> heads;
    std::set<int> worlds;
    // Sixty draws give both owned items ample chance to turn up, and the fixed seed makes the
    // outcome repeatable. The sets then show that nothing locked was ever drawn.
    for (int draw = 0; draw < 60; ++draw) {
        randomSetting(run, random);
        heads.insert(run.datachr[0]);
        worlds.insert(run.world());
        EXPECT_EQ(run.datachr[2], 1);
        EXPECT_EQ(run.datachr[1], 1);
    }
    EXPECT_THAT(heads, ElementsAre(1, 5));
    EXPECT_THAT(worlds, ElementsAre(1, 3));
}

} // namespace
} // namespace qdl
