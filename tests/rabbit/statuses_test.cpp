/*
 * Status effects on the rabbit are applied by name and then aged by calling the per-frame check
 * directly, so durations are counted in calls and no clock is involved. The tests stand in for
 * player input by writing the swipe, tap and equipment counters in the rabbit's record, and the
 * next check reacts to them. Two further tests cover power-ups, whose levels live in a list that
 * PowerUps corrects in place.
 */
#include "rabbit/rabbit_profile.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

struct StatusField : HarvestField {
    StatusField() : HarvestField(Sketch{"#####", "#R.c#", "#####"}) {}

    bool apply(std::string_view name) {
        return applyStatus(play, rabbitHarvestProfile.words, rabbit(), status(), name);
    }
    void check(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            checkStatus(rabbit(), status());
    }
    HarvestRecord& status() { return record(rabbit()); }
};

TEST(HarvestStatuses, AChargeHaltsTheRabbitUntilASwipeSendsItOffInADash) {
    StatusField field;
    field.check();
    ASSERT_TRUE(field.apply("getCharge"));
    // Time alone must not release the charge; only the swipe counter reaching 0 below does.
    field.check(600);
    EXPECT_TRUE(field.status().tabStatus.Halt);
    field.status().cntStatus.Swipe = 0;
    field.check();
    EXPECT_FALSE(field.status().tabStatus.Halt);
    EXPECT_EQ(field.status().tabStatus.Movement, MovementStatus::onDash);
    // The dash scales the base of 250 to 37.5, and its end must restore the full 250, not leave
    // the scaled value behind.
    EXPECT_DOUBLE_EQ(field.status().mvspd_mod.count(), 250 * 0.15);
    field.check(121);
    EXPECT_EQ(field.status().tabStatus.Movement, MovementStatus::none);
    EXPECT_DOUBLE_EQ(field.status().mvspd_mod.count(), 250);
}

TEST(HarvestStatuses, AWebHoldsUntilTenTapsHaveBeenCountedWhateverItsTime) {
    StatusField field;
    field.check();
    field.apply("getWeb");
    field.check(400);
    EXPECT_TRUE(field.status().tabStatus.Halt);
    EXPECT_EQ(field.status().cntStatus.Tap, 10);
    // Stands for the ten taps: the counter runs down from 10, and the hold ends at the check that
    // finds it at 0.
    field.status().cntStatus.Tap = 0;
    field.check();
    EXPECT_FALSE(field.status().tabStatus.Halt);
}

TEST(HarvestStatuses, AStopTileDoesNotHaltAgainWithinTwoSteps) {
    StatusField field;
    field.check();
    EXPECT_TRUE(field.apply("getStop"));
    EXPECT_TRUE(field.status().tabStatus.Halt);
    field.status().cntStatus.Swipe = 0;
    field.check(2);
    EXPECT_FALSE(field.status().tabStatus.Halt);
    // The test asks for no step between the two stops, so the second one must leave the rabbit
    // free.
    field.apply("getStop");
    EXPECT_FALSE(field.status().tabStatus.Halt);
}

TEST(HarvestStatuses, AShieldThatRunsOutTakesItsPassThroughWithIt) {
    StatusField field;
    field.check();
    field.apply("getShield");
    EXPECT_TRUE(field.status().isEther);
    field.check(1202);
    EXPECT_FALSE(field.status().isEther);
    EXPECT_FALSE(field.status().tabStatus.Halt);
}

TEST(HarvestStatuses, AnEffectRunningOutDuringAWarpLeavesTheWarpAlone) {
    StatusField field;
    field.check();
    field.apply("getSlime");
    // The warp comes second so that the slime's time runs out underneath it; clearing the slime
    // must not reset the movement state or make the rabbit movable.
    field.apply("getWarp");
    field.check(400);
    EXPECT_EQ(field.status().tabStatus.Movement, MovementStatus::onWarp);
    EXPECT_FALSE(field.status().isMovable);
}

TEST(HarvestStatuses, PunchesRunOutEvenWhenTwoAreSpentInOneFrame) {
    StatusField field;
    PowerUps powerUps(field.play.context.saveBox.progress().tlvpups.list(ModeCode::Tbak));
    field.check();
    ASSERT_TRUE(gainPowerUp(field.play, powerUps, field.rabbit(), field.status(), "Punch"));
    EXPECT_EQ(field.status().cntStatus.EquipNum, 2);
    // With one punch left, spending two in a frame gives 1 - 2 = -1. The counter skips 0, so an
    // end test for exactly 0 would keep the equipment for good.
    field.status().cntStatus.EquipNum = -1;
    field.check();
    EXPECT_EQ(field.status().tabStatus.Equip, Equipment::none);
    // Refused although Equip is back to none, so an empty hand alone is not enough to gain it.
    EXPECT_FALSE(gainPowerUp(field.play, powerUps, field.rabbit(), field.status(), "Spade"));
}

TEST(HarvestStatuses, SavedPowerUpLevelsAreKeptWithinTheirListsAndTheFirstTwoAreFixed) {
    // The list is both too short and out of range. PowerUps changes the caller's own vector: it is
    // brought to the full count, and the first two levels become 2 and 1 whatever was saved.
    std::vector<int> saved{1, 7, 9, -3};
    const PowerUps powerUps(saved);
    EXPECT_EQ(saved.size(), PowerUps::count);
    EXPECT_EQ(saved[0], 2);
    EXPECT_EQ(saved[1], 1);
    EXPECT_EQ(powerUps.find("Roller")->lastTime(), 600);
    EXPECT_EQ(powerUps.find("Vine")->Level, 1);
    EXPECT_EQ(powerUps.find("Rusher")->Level, 1);
}

} // namespace
} // namespace qdl
