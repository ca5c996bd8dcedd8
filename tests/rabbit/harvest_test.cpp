#include "gameplay/effects/crash.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl {
namespace {

using drive::Swipe;

TEST(Harvest, TheRabbitEatsItsWayAlongAndTheLevelIsClearedWhenNoCropIsLeft) {
    HarvestField field({
        "#######",
        "#Rccz.#",
        "#######",
    });
    EXPECT_EQ(field.cropsLeft(), 3);
    EXPECT_EQ(field.play.gpState.curScore, 3);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }));
    EXPECT_EQ(field.rabbit().cell(), field.find('z')); // It eats a crop as it sets off from it.
    EXPECT_EQ(field.cropsLeft(), -1);
    EXPECT_EQ(field.play.gpState.curScore, 0);
    EXPECT_FALSE(field.play.GM.playing);
    field.driver.wait(1.4s);
    EXPECT_FALSE(field.driver.canTap("next"));
    field.driver.wait(0.2s);
    EXPECT_TRUE(field.driver.canTap("next"));
}

TEST(Harvest, TheClearTakesAwayTheFlashOfAHitInItsLastFrame) {
    HarvestField field({"####", "#Rz#", "####"});
    field.swipe(Swipe::right);
    crashShake(field.play); // The flash of a hit, whose crash the clear will not let run on.
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }));
    EXPECT_FALSE(field.play.crash.lightning);
}

TEST(Harvest, AWallStopsTheRabbitUntilASwipeTurnsIt) {
    HarvestField field({
        "#####",
        "#R.c#",
        "#.###",
        "#####",
    });
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().p.isStopped; }));
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
    field.driver.wait(1s);
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
    EXPECT_EQ(field.cropsLeft(), 0 - 1); // Eaten as the refused step began, which cleared the level.
}

TEST(Harvest, AGateOpensForAKeyOfItsPairAndStaysShutWithout) {
    struct Case {
        std::string row;
        bool opens;
    };
    for (const auto& [row, opens] : {Case{"#Rkg.c#", true}, {"#R.g.c#", false}}) {
        HarvestField field({"#######", row, "#######"});
        field.swipe(Swipe::right);
        field.driver.wait(2s);
        EXPECT_EQ(field.rabbit().cell() == field.find('c'), opens) << row;
        EXPECT_EQ(field.map.tileAt(field.find('g'), 2) == 0, opens) << row;
        EXPECT_EQ(field.record(field.rabbit()).keys[0], 0) << row;
    }
}

TEST(Harvest, AWarpSendsTheRabbitToTheOtherEndWhereItWaitsForASwipe) {
    HarvestField field({
        "#########",
        "#R1#2..c#",
        "#########",
    });
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return !field.rabbit().isVisible; }));
    field.swipe(Swipe::left); // Against its way, while it is out of sight: it must come out all the same.
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().isVisible; }, 1.5s));
    EXPECT_EQ(field.rabbit().cell(), field.find('2'));
    field.driver.wait(1s);
    EXPECT_EQ(field.rabbit().cell(), field.find('2'));
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
}

TEST(Harvest, AGateThatAPushCarriesTheRabbitOntoOpensWithTheIconOfItsPair) {
    HarvestField field({
        "######",
        "#R####",
        "#>g.c#",
        "#.####",
        "######",
    });
    const auto showsGateIcon = [&] {
        return std::ranges::any_of(field.play.dispGroups.pc->children(), [](const Handle<Node>& node) {
            const auto* icon = dynamic_cast<const Image*>(&*node);
            return icon && icon->sheet().file.ends_with("_itmEX1.png") && icon->sheetFrame() == 61;
        });
    };
    field.swipe(Swipe::down);
    ASSERT_TRUE(field.runUntil([&] { return field.map.tileAt(field.find('g'), 2) == 0; }, 3s));
    EXPECT_TRUE(showsGateIcon());
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
}

TEST(HarvestMaps, WhatAMapCannotUseIsNamedAtLoad) {
    struct Case {
        char mark;
        std::string_view line;
    };
    for (const auto& [mark, line] : {Case{'X', "the intruder at 3 2 has no sub-level from 1 to 3"},
                                     {'F', "the fruit plant at 3 2 has no fruits"},
                                     {'G', "the gate or key at 3 2 has no pair from 1 to 6"},
                                     {'~', "the star at 3 2 has an unknown angle"}}) {
        HarvestField field({"#####", std::string("#R") + mark + "c#", "#####"});
        EXPECT_TRUE(field.driver.hasPrinted(line)) << mark;
        EXPECT_THAT(field.play.pool.hostile, testing::IsEmpty()) << mark;
        EXPECT_THAT(field.play.pool.stars, testing::IsEmpty()) << mark;
    }
}

TEST(Harvest, AnArrowTurnsTheRabbitItsWay) {
    HarvestField field({
        "#####",
        "#R###",
        "#>.c#",
        "#.###",
        "#####",
    });
    field.swipe(Swipe::down);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
}

TEST(Harvest, AnIntruderThatReachesTheRabbitEndsTheRunAndTheCropsLeftAreItsScore) {
    HarvestField field({
        "########",
        "#R....o#",
        "#cccc###",
        "########",
    });
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().p.isHitten; }, 5s));
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 1s));
    EXPECT_EQ(field.play.globals.score, 4);
    EXPECT_EQ(field.play.context.saveBox.progress().tlvscore.get(ModeCode::Tbak, 1), 4);
    field.driver.wait(1.6s);
    EXPECT_TRUE(field.driver.canTap("retry"));
}

TEST(Harvest, APoisonTileEndsTheRunWithTheRabbitInItsHitPose) {
    HarvestField field({"######", "#RP.c#", "######"});
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_EQ(field.rabbit().cell(), field.find('P'));
    EXPECT_EQ(field.rabbit().sequence(), "hit");
    EXPECT_EQ(field.play.globals.score, 1);
}

TEST(Harvest, APunchKnocksOutTheIntruderInsteadOfTheRabbit) {
    HarvestField field({
        "########",
        "#Rp...o#",
        "#c######",
        "########",
    });
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.pool.hostile.front()->p.isHitten; }, 5s));
    EXPECT_FALSE(field.rabbit().p.isHitten);
    EXPECT_EQ(field.record(field.rabbit()).cntStatus.EquipNum, 1);
}

TEST(Harvest, ACropThatPullsInThoseAheadCountsOnceStopsAtAWallAndReachesAStarBehindIt) {
    HarvestField field({
        "###########",
        "#RS.cc#|*c#",
        "###########",
    });
    EXPECT_EQ(field.cropsLeft(), 4);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() == 1; }, 2s));
    field.driver.wait(2s);
    EXPECT_EQ(field.cropsLeft(), 1); // The one behind the wall is left, and nothing was counted twice.
    EXPECT_EQ(field.play.gpState.curStar, 1);
    EXPECT_FALSE(field.play.isOver());
}

TEST(HarvestStars, ShardsAddUpAndEveryStarIsSavedAtTheClear) {
    HarvestField field({
        "##########",
        "#R*+++++c#",
        "##########",
    });
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 5s));
    EXPECT_EQ(field.play.gpState.curStar, 2);
    EXPECT_EQ(field.play.gpState.curStarShard, 0);
    EXPECT_THAT(field.play.pool.stars, testing::IsEmpty());
    const FamilyProgress& saved = field.play.context.saveBox.progress();
    EXPECT_EQ(saved.tlvstars.get(ModeCode::Tbak, 1), 2);
    EXPECT_EQ(saved.tlvunlk.get(ModeCode::Tbak, 2), 1);
}

TEST(HarvestStars, AGroupEatenInOneRunLeavesAStarOnItsFarHead) {
    struct Case {
        std::string row;
        bool isWon;
    };
    // The run starts at a head; a dot eaten first spends the group.
    for (const auto& [row, isWon] : {Case{"#RHddH.#", true}, {"#RddHH.#", false}}) {
        HarvestField field({"########", row, "########"});
        field.swipe(Swipe::right);
        ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 4s)) << row;
        EXPECT_EQ(field.play.gpState.curStar, isWon ? 1 : 0) << row;
    }
}

TEST(SheepHarvest, TheSheepHarvestsOnAWrappingMapAndTheRunEndsWithItsLastCropAndTheCropsEatenAsItsResult) {
    HarvestField field(
        {
            "#######",
            "#Rcc..#",
            "#######",
            "#....o#",
        },
        HarvestFamily::sheep);
    EXPECT_EQ(field.cropsLeft(), 2);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() == 0; }, 3s));
    field.driver.frames(1);
    EXPECT_TRUE(field.play.isOver()); // Nothing is left to win.
    EXPECT_FALSE(field.play.player().p.isHitten);
    EXPECT_EQ(field.play.gpState.curScore, 0); // The crops left, as shown.
    EXPECT_EQ(field.play.mode().handedOverScore(), 2);
    EXPECT_EQ(field.map.tileAt(field.find('c'), 3) / 10, 29); // Grazed ground, 295 to 298.
}

TEST(SheepHarvest, AnIntruderThatGetsTheSheepEndsTheRunWithTheCropsEatenSoFar) {
    HarvestField field(
        {
            "##########",
            "#Rc..o.cc#",
            "##########",
        },
        HarvestFamily::sheep);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.player().p.isHitten; }, 5s));
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 2s));
    EXPECT_EQ(field.cropsLeft(), 2);
    EXPECT_EQ(field.play.mode().handedOverScore(), 1);
}

} // namespace
} // namespace qdl
