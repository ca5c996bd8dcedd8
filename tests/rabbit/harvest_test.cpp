/*
 * Sketches small levels as text, swipes a rabbit or a sheep through them and checks what the level
 * has become. A mark in a sketch stands for a tile or an actor, and find gives the cell of a mark,
 * so that expectations follow the sketch when it is edited. Many tests make one swipe and then run
 * frames until a condition holds, because the animal walks on by itself. In the rabbit's levels
 * cropsLeft drops to -1 at the clear, while the sheep's run ends once it reaches 0. Tests with
 * several cases build a new field for each, so nothing carries over.
 */
#include "gameplay/effects/crash.hpp"
#include "platform/display/image.hpp"
#include "rabbit/rabbit_harvest.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl {
namespace {

using drive::Swipe;

/// The star items in play.
const Actors& starsOf(const HarvestField& field) {
    // Casts to a reference, so a field whose mode is not a RabbitHarvest throws std::bad_cast; use
    // it with the rabbit's family only.
    return dynamic_cast<const RabbitHarvest&>(field.play.mode()).stars().stars();
}

TEST(Harvest, TheRabbitEatsItsWayAlongAndTheLevelIsClearedWhenNoCropIsLeft) {
    HarvestField field({
        "#######",
        "#Rccz.#",
        "#######",
    });
    // The z is a crop as well as the two c, which makes three.
    EXPECT_EQ(field.cropsLeft(), 3);
    EXPECT_EQ(field.play.gpState.curScore, 3);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }));
    EXPECT_EQ(field.rabbit().cell(), field.find('z')); // It eats a crop as it sets off from it.
    // The count goes on to -1 at the clear, whereas the score on show stays at 0.
    EXPECT_EQ(field.cropsLeft(), -1);
    EXPECT_EQ(field.play.gpState.curScore, 0);
    EXPECT_FALSE(field.play.GM.playing);
    // Looks at 1.4 s and again at 1.6 s, so the button must come between the two: neither at once
    // nor late.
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

/// The stars of the HUD are buttons: a stroke that starts on one is theirs, and the rabbit does not set off.
TEST(Harvest, AStrokeThatStartsOnAStarOfTheHudIsNoSwipe) {
    for (const bool onStar : {true, false}) {
        HarvestField field({"#######", "#R...c#", "#######"});
        const auto& stars = field.play.dispGroups.HUD->children();
        ASSERT_EQ(stars.size(), 3U);
        const Vec2 from = onStar ? stars.back()->position() : field.play.screen.centre();
        // The same stroke, 80 points to the right, is made from a star and from the middle of the
        // screen, so only its start can make the difference.
        field.driver.down(from);
        field.driver.frames(1);
        field.driver.move(from + Vec2{80, 0});
        field.driver.frames(1);
        field.driver.up(from + Vec2{80, 0});
        field.driver.wait(300ms);
        // Compares two truths: the rabbit must have left its cell exactly when the stroke did not
        // begin on a star.
        EXPECT_EQ(field.rabbit().cell() != field.find('R'), !onStar) << (onStar ? "on a star" : "beside them");
    }
}

/// The first of the map's camera properties says which edges the view keeps within: columns 4 to width - 3 and
/// the rows, those columns alone, or the rows alone; without any, the camera goes anywhere.
TEST(Harvest, TheMapsFirstCameraPropertyChoosesTheEdgesThatTheViewKeepsWithin) {
    // consCamY is set in the first three cases but decides only in the third, as a property ahead
    // of it wins.
    const struct {
        MapProperties properties;
        bool keepsColumns;
        bool keepsRows;
    } cases[]{{{{"consCam", "1"}, {"consCamY", "1"}}, true, true},
              {{{"consCamX", "1"}, {"consCamY", "1"}}, true, false},
              {{{"consCamY", "1"}}, false, true},
              {{}, false, false}};
    Sketch sketch(40, std::string(30, '.'));
    sketch[20][15] = 'R';
    sketch[20][17] = 'c';
    for (const auto& [properties, keepsColumns, keepsRows] : cases) {
        HarvestField field(sketch, HarvestFamily::rabbit, properties);
        Camera& camera = field.map.camera();
        const Grid& grid = field.map.grid();
        // The corner cell is where the limits show: an axis that is kept within its edges is
        // pushed past the cell's centre, and a free one is not.
        camera.placeOn({1, 1});
        const Vec2 corner = grid.centreOf({1, 1});
        EXPECT_EQ(camera.position().x > corner.x, keepsColumns) << properties.size();
        EXPECT_EQ(camera.position().y > corner.y, keepsRows) << properties.size();
        if (keepsColumns) {
            // Half the screen's width, turned into map points by the scale, lies left of the
            // camera. Columns 1 to 3 must stay out of view, so the edge falls at three tile
            // widths.
            const double leftEdge = camera.position().x - field.play.screen.DDW / camera.scale() / 2;
            EXPECT_NEAR(leftEdge, 3 * grid.tileSize.x, 0.5) << "the view begins at column 4";
        }
    }
}

/// The block size is the map's "ts" where that is a size, and 24 otherwise.
TEST(Harvest, TheFieldsBlockSizeIsTheMapsWhereThatIsASize) {
    for (const auto& [size, block] : {std::pair{"32", 32.0}, {"0", 24.0}, {"-8", 24.0}}) {
        HarvestField field({"#####", "#R.c#", "#####"}, HarvestFamily::rabbit, {{"ts", size}});
        field.driver.wait(2s); // The opening's close-up and its way back.
        // The scale is the block over 42: about 0.76 for a block of 32 and 0.57 for the 24 that
        // replaces "0" and "-8".
        EXPECT_DOUBLE_EQ(field.map.camera().scale(), block / 42) << size;
    }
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
    // A second without a swipe shows that the rabbit neither turns back nor looks for another way
    // by itself.
    field.driver.wait(1s);
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
    EXPECT_EQ(field.cropsLeft(), 0 - 1); // Eaten as the refused step began, which cleared the level.
}

TEST(Harvest, AGateOpensForAKeyOfItsPairAndStaysShutWithout) {
    struct Case {
        std::string row;
        bool opens;
    };
    // The rows differ in the k alone. Without it the rabbit cannot pass the gate, whose tile then
    // stays in layer 2.
    for (const auto& [row, opens] : {Case{"#Rkg.c#", true}, {"#R.g.c#", false}}) {
        HarvestField field({"#######", row, "#######"});
        field.swipe(Swipe::right);
        field.driver.wait(2s);
        EXPECT_EQ(field.rabbit().cell() == field.find('c'), opens) << row;
        EXPECT_EQ(field.map.tileAt(field.find('g'), 2) == 0, opens) << row;
        // Zero in both cases, for different reasons: the key was used up at the gate, or there
        // never was one.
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
    // The crop ahead would draw a walking rabbit on, so staying at the 2 for a second shows that
    // it waits.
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
    // Knows the icon by its sheet's file and its frame; the pointer cast gives null for nodes that
    // are no images, which are passed over.
    const auto showsGateIcon = [&] {
        return std::ranges::any_of(field.play.dispGroups.pc->children(), [](const Handle<Node>& node) {
            const auto* icon = dynamic_cast<const Image*>(&*node);
            return icon && icon->sheet().file.ends_with("_itmEX1.png") && icon->sheetFrame() == 61;
        });
    };
    // No key is in this sketch: the rabbit goes down onto the arrow, which pushes it right onto
    // the gate, and that alone must open it.
    field.swipe(Swipe::down);
    ASSERT_TRUE(field.runUntil([&] { return field.map.tileAt(field.find('g'), 2) == 0; }, 3s));
    EXPECT_TRUE(showsGateIcon());
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_EQ(field.rabbit().cell(), field.find('c'));
}

/// A plant said to hold more fruits than its tiles show holds the most that they show: a bite leaves one less.
TEST(Harvest, AFruitPlantLosesOneFruitABiteAndHoldsNoMoreThanItsTilesShow) {
    for (const auto& [mark, left] : {std::pair{'m', 169}, {'M', 171}}) {
        HarvestField field({"#####", std::string("#R") + mark + ".#", "#####"});
        field.swipe(Swipe::right);
        // The dot lies behind the plant, so the rabbit has taken its one bite in passing by the
        // time it gets there.
        ASSERT_TRUE(field.runUntil([&] { return field.rabbit().cell() == field.find('.'); }, 2s)) << mark;
        EXPECT_EQ(field.map.tileAt(field.find(mark), 4), left) << mark;
        // A plant with fruit left still counts as one crop, so the level is not cleared.
        EXPECT_EQ(field.cropsLeft(), 1) << mark;
    }
}

/// The clear ends the level: what a crop was about to plant comes to nothing.
TEST(Harvest, NoCropIsPlantedOnceTheLevelIsCleared) {
    HarvestField field({"#######", "#RN...#", "#######"});
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 2s));
    // Gives a planting that was already under way the time to show itself.
    field.driver.wait(1s);
    EXPECT_EQ(field.cropsLeft(), -1);
    for (int ahead = 1; ahead <= 3; ++ahead)
        EXPECT_EQ(field.map.tileAt(field.find('N') + Cell{ahead, 0}, 4), 0) << ahead;
}

/// A clear opens the next level, unless the menu offers none after it.
TEST(Harvest, AClearOpensTheNextLevelWhereTheMenuHasOne) {
    // Clearing level 30 must unlock 31, while 120 has no successor on the menu, so 121 stays
    // locked. The level played stays unlocked in both cases.
    for (const auto& [level, opensNext] : {std::pair{30, true}, {120, false}}) {
        HarvestField field({"####", "#Rz#", "####"}, HarvestFamily::rabbit, {}, level);
        field.swipe(Swipe::right);
        ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); })) << level;
        const ModeLists& unlocked = field.play.context.saveBox.progress().tlvunlk;
        EXPECT_EQ(unlocked.get(ModeCode::Tbak, level), 1) << level;
        EXPECT_EQ(unlocked.get(ModeCode::Tbak, level + 1), opensNext ? 1 : 0) << level;
    }
}

TEST(HarvestMaps, WhatAMapCannotUseIsNamedAtLoad) {
    struct Case {
        char mark;
        std::string_view line;
    };
    // The mark follows "#R" in the second row, hence the "3 2" in each line: column 3, row 2, both
    // counted from 1.
    for (const auto& [mark, line] : {Case{'X', "the intruder at 3 2 has no sub-level from 1 to 3"},
                                     {'F', "the fruit plant at 3 2 has no fruits"},
                                     {'G', "the gate or key at 3 2 has no pair from 1 to 6"},
                                     {'~', "the star at 3 2 has an unknown angle"}}) {
        HarvestField field({"#####", std::string("#R") + mark + "c#", "#####"});
        EXPECT_TRUE(field.driver.hasPrinted(line)) << mark;
        // Naming the fault is not enough: the mark must leave neither an intruder nor a star in
        // play.
        EXPECT_THAT(field.play.pool.hostile, testing::IsEmpty()) << mark;
        EXPECT_THAT(starsOf(field), testing::IsEmpty()) << mark;
    }
}

TEST(Harvest, ARabbitInsideAWarpWhenTheLastCropGoesComesOutAtTheOtherEnd) {
    // The S pulls in the crop beyond the warp, so the last crop goes while the rabbit is still
    // between the two ends.
    HarvestField field({"##########", "#RS1#2.c.#", "##########"});
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s));
    EXPECT_TRUE(field.rabbit().isVisible);
    EXPECT_EQ(field.rabbit().cell(), field.find('2'));
}

TEST(Harvest, AnArrowTurnsTheRabbitItsWay) {
    // The cell below the arrow is open, so a rabbit that kept its way would walk on down and miss
    // the crop to the right.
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

TEST(Harvest, ASpringThrowsTheRabbitOverTheNextCellOrLetsItWalkOnWhereItCannotLand) {
    // Over a hedge, over an intruder that cannot touch it in the air, and onto the next cell before a hedge.
    for (const std::string row : {"#Rj#cz#", "#Rjtz#", "#Rjz##"}) {
        // The hedges above and below take their length from the row, since the rows are not
        // equally long.
        HarvestField field({std::string(row.size(), '#'), row, std::string(row.size(), '#')});
        field.swipe(Swipe::right);
        ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 3s)) << row;
        EXPECT_EQ(field.rabbit().cell(), field.find('z')) << row;
        EXPECT_EQ(field.cropsLeft(), -1) << row;
    }
}

TEST(Harvest, ASpringThatCouldThrowTheRabbitNowhereThrowsItTheWayOfTheNextSwipe) {
    // Right of the spring stand two hedges, so there is neither a next cell nor a landing. Upwards
    // there is one hedge with the z behind it, which the throw clears.
    HarvestField field({"#####", "##z##", "#####", "#Rj##", "#####"});
    field.swipe(Swipe::right);
    field.driver.wait(1s); // Against the hedge, on the spring.
    ASSERT_EQ(field.rabbit().cell(), field.find('j'));
    field.swipe(Swipe::up);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 2s));
    EXPECT_EQ(field.rabbit().cell(), field.find('z'));
    EXPECT_EQ(field.cropsLeft(), -1);
}

TEST(Harvest, AnIntruderThatReachesTheRabbitEndsTheRunAndTheCropsLeftAreItsScore) {
    // The rabbit is not swiped at all; the intruder comes to it, and the four crops below stay
    // uneaten.
    HarvestField field({
        "########",
        "#R....o#",
        "#cccc###",
        "########",
    });
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().p.isHitten; }, 5s));
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 1s));
    EXPECT_EQ(field.play.globals.score, 4);
    // The score is saved although the run was lost.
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
    // The one crop behind the poison is left, and crops left are the score of a lost run.
    EXPECT_EQ(field.play.globals.score, 1);
}

TEST(Harvest, ASuspendAfterADeathPausesNothingAndTheOverlayStillComes) {
    HarvestField field({"########", "#R....o#", "#cccc###", "########"});
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 6s));
    // Comes right after the death, while the overlay is still awaited; play is over by then, so
    // there is nothing to pause.
    field.driver.suspend();
    field.driver.resume();
    field.driver.wait(1.6s);
    EXPECT_FALSE(field.play.GM.pausing);
    EXPECT_TRUE(field.driver.canTap("retry"));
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
    // One punch is still there after the knock-out, so a single hit does not use up the whole
    // power-up.
    EXPECT_EQ(field.record(field.rabbit()).cntStatus.EquipNum, 1);
}

TEST(Harvest, ACropThatPullsInThoseAheadCountsOnceStopsAtAWallAndReachesAStarBehindIt) {
    HarvestField field({
        "###########",
        "#RS.cc#|*c#",
        "###########",
    });
    // The S counts as a crop beside the three c. Eating it pulls in the two before the wall, so 4
    // - 3 = 1 is left.
    EXPECT_EQ(field.cropsLeft(), 4);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() == 1; }, 2s));
    // Lets the rabbit walk over the cells that the pull has emptied, where a second count would
    // show.
    field.driver.wait(2s);
    EXPECT_EQ(field.cropsLeft(), 1); // The one behind the wall is left, and nothing was counted twice.
    EXPECT_EQ(field.play.gpState.curStar, 1);
    EXPECT_FALSE(field.play.isOver());
}

TEST(Harvest, APulledInCropFliesToTheRabbitAsThePictureOfItsTile) {
    HarvestField field({
        "########",
        "#RS..c.#",
        "########",
    });
    const auto flyingCrops = [&] {
        return std::ranges::count_if(field.play.dispGroups.pc->children(), [](const Handle<Node>& node) {
            const auto icon = node.as<Image>();
            return icon && icon->sheet().file.find("_Tbak_wld") != std::string::npos && icon->sheetFrame() == 1;
        });
    };
    field.swipe(Swipe::right);
    // It is pulled in before the rabbit gets there.
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() <= 0; }, 2s));
    EXPECT_NE(field.rabbit().cell(), field.find('c'));
    // One picture for one pulled crop: the S was eaten on the spot and does not fly.
    EXPECT_EQ(flyingCrops(), 1);
}

TEST(HarvestStars, ShardsAddUpAndEveryStarIsSavedAtTheClear) {
    HarvestField field({
        "##########",
        "#R*+++++c#",
        "##########",
    });
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 5s));
    // One star lies in the row and the five shards make the other, which leaves no shard over.
    EXPECT_EQ(field.play.gpState.curStar, 2);
    EXPECT_EQ(field.play.gpState.curStarShard, 0);
    EXPECT_THAT(starsOf(field), testing::IsEmpty());
    const FamilyProgress& saved = field.play.context.saveBox.progress();
    EXPECT_EQ(saved.tlvstars.get(ModeCode::Tbak, 1), 2);
    EXPECT_EQ(saved.tlvunlk.get(ModeCode::Tbak, 2), 1);
}

/// A speed from the map is kept from 0 to 6, beyond which a linear star would leap over the marks that turn it; one
/// that is no number stands still.
TEST(HarvestStars, AStarsSpeedFromTheMapIsKeptWithinItsBounds) {
    struct Case {
        char mark;
        double step; ///< Points a frame: 1.1 x the speed, twice.
    };
    // The speed of '/' is within the bounds and is used as it is: 1.1 x 2 x 2 = 4.4 points in a
    // frame.
    for (const auto& [mark, step] : {Case{'/', 4.4}, {'^', 39.6}, {'?', 0}, {'_', 0}}) {
        HarvestField field({"#####", std::string("#R") + mark + "c#", "#####"});
        ASSERT_EQ(starsOf(field).size(), 1U) << mark;
        const Actor& star = *starsOf(field).front();
        const double before = star.x;
        field.driver.frames(1);
        EXPECT_NEAR(star.x - before, step, 1e-9) << mark;
        // Every mark but '/' has a speed that must be reported.
        EXPECT_EQ(field.driver.hasPrinted("the star at 3 2 has a speed outside 0 to 6"), mark != '/') << mark;
    }
}

TEST(HarvestStars, ALevelWithFourStarsIsWorthThree) {
    HarvestField field({"#########", "#R****.c#", "#########"});
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.play.isOver(); }, 5s));
    // All four are on the rabbit's way, so it is the limit of three that holds the count, in play
    // as in the save.
    EXPECT_EQ(field.play.gpState.curStar, 3);
    EXPECT_EQ(field.play.context.saveBox.progress().tlvstars.get(ModeCode::Tbak, 1), 3);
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
    // The end comes with the frame after the last crop, not in the same step.
    field.driver.frames(1);
    EXPECT_TRUE(field.play.isOver()); // Nothing is left to win.
    EXPECT_FALSE(field.play.player().p.isHitten);
    EXPECT_EQ(field.play.gpState.curScore, 0); // The crops left, as shown.
    // What is handed over counts the crops eaten, the opposite of the count on show, which has
    // reached 0.
    EXPECT_EQ(field.play.mode().handedOverScore(), 2);
    // Integer division drops the last digit, so whichever of the grazed tiles was laid passes. The
    // sheep's crops are in layer 3, where the rabbit's are in layer 4.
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
    // Of three crops one was eaten before the meeting, so 2 are left and the result is 1.
    EXPECT_EQ(field.play.mode().handedOverScore(), 1);
}

TEST(SheepHarvest, AStoppedSheepWalksOnByItselfOnceNothingHoldsIt) {
    HarvestField field({"########", "#R....c#", "########"}, HarvestFamily::sheep);
    field.swipe(Swipe::right);
    // Makes sure that the sheep is on its way before it is stopped by hand.
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().cell() != field.find('R'); }, 2s));
    field.rabbit().p.isStopped = true; // As a refused step leaves it.
    EXPECT_TRUE(field.runUntil([&] { return field.cropsLeft() == 0; }, 3s)) << "no swipe is needed";
}

TEST(SheepHarvest, AnEatenCropLeavesItsGroundOrItsBarePlant) {
    HarvestField field({"#######", "#RmS..#", "#######"}, HarvestFamily::sheep);
    EXPECT_EQ(field.cropsLeft(), 2);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() == 0; }, 2s));
    EXPECT_EQ(field.map.tileAt(field.find('m'), 3), 336);     // Its last fruit gone.
    EXPECT_EQ(field.map.tileAt(field.find('S'), 3) / 10, 29); // Grazed ground, 295 to 298.
}

TEST(SheepHarvest, APullAlongALineEndsAtTheMapsEdgeThoughTheMapWrapsRound) {
    // The row has no walls at its ends: a pull to the right that went on past column 7 would come
    // round to the c in column 1.
    HarvestField field({"#######", "c.RS...", "#######"}, HarvestFamily::sheep);
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return field.cropsLeft() == 1; }, 2s));
    field.driver.wait(500ms); // Long enough for a pull over the seam, too soon for the sheep to get there.
    EXPECT_EQ(field.cropsLeft(), 1);
    EXPECT_EQ(field.map.tileAt(field.find('c'), 3), 40);
}

TEST(SheepHarvest, RotatingArrowsTurnAQuarterEvery121FramesThoseMarkedTheOtherWay) {
    HarvestField field({"#######", "#R.aA.#", "#######"}, HarvestFamily::sheep);
    const auto tile = [&](char mark) { return field.map.tileAt(field.find(mark), 3); };
    // Counts the frames until the arrow's tile changes. The limit of 300 makes an arrow that
    // stands still fail the test and not hang it.
    const auto framesToTurn = [&] {
        const int before = tile('a');
        int frames = 0;
        for (; tile('a') == before && frames < 300; ++frames)
            field.driver.frames(1);
        return frames;
    };
    // Only brings the arrows to the start of a quarter. Its count is dropped, since the opening
    // may have used up part of the time.
    framesToTurn();
    EXPECT_EQ(tile('a'), 478); // right
    EXPECT_EQ(tile('A'), 480); // left
    EXPECT_EQ(framesToTurn(), 121);
    // From 478 and 480 both reach 479, one counting up and the other down, which shows the
    // opposite turns.
    EXPECT_EQ(tile('a'), 479);
    EXPECT_EQ(tile('A'), 479);
}

TEST(SheepHarvest, AVineHoldsEveryIntruderWhereItIsForNinetyFrames) {
    HarvestField field({"##########", "#Rv......#", "##########", "#......o.#", "##########"}, HarvestFamily::sheep);
    Actor& intruder = *field.play.pool.hostile.front();
    // Gives the intruder an open cell ahead, so that standing still is the vine's doing and not a
    // wall's.
    intruder.p.dirFacing = Direction::r;
    const auto isHeld = [&] { return field.record(intruder).tabStatus.Movement == MovementStatus::onStuck; };
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil(isHeld, 2s));
    const Cell held = intruder.cell();
    int frames = 0;
    // Checks the cell after every frame, so even a short move during the hold is caught; the limit
    // of 200 ends the loop if the hold never does.
    for (; isHeld() && frames < 200; ++frames) {
        field.driver.frames(1);
        EXPECT_EQ(intruder.cell(), held);
    }
    EXPECT_NEAR(frames, 90, 1);
    EXPECT_TRUE(field.runUntil([&] { return intruder.cell() != held; }, 2s));
}

TEST(SheepHarvest, APowerUpBeforeAWallIsGivenOncePerArrival) {
    HarvestField field({"#######", "#.Rp###", "#######"}, HarvestFamily::sheep);
    const auto punches = [&] { return field.record(field.rabbit()).cntStatus.EquipNum; };
    field.swipe(Swipe::right);
    ASSERT_TRUE(field.runUntil([&] { return punches() == 2; }, 2s));
    // Lowers the count from 2 to 1, because a repeated gift could not be told from the first one
    // while the count is full.
    field.record(field.rabbit()).cntStatus.EquipNum = 1; // One spent.
    // Each swipe sends the sheep against the wall again. It stays on the power-up's cell, and that
    // must not pass for an arrival.
    for (int retry = 0; retry < 3; ++retry) {
        field.swipe(Swipe::right);
        field.driver.wait(300ms);
    }
    EXPECT_EQ(punches(), 1);
    // Steps off the cell and back onto it, which is what earns the punches anew.
    field.swipe(Swipe::left);
    field.driver.wait(300ms);
    field.swipe(Swipe::right);
    EXPECT_TRUE(field.runUntil([&] { return punches() == 2; }, 2s)) << "a new arrival";
}

} // namespace
} // namespace qdl
