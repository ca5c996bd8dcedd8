#include "rabbit/harvest_field.hpp"

#include <gmock/gmock.h>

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

} // namespace
} // namespace qdl
