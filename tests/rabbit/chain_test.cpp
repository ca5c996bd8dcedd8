/*
 * Calls the chain directly on a small walled map, with no swipes: the tests place the rabbit
 * themselves and call chainFollow once for each step. The followers are the map's own intruders,
 * put into the follower list by the fixture. A last test leaves the chain aside and checks the
 * sequence that a bite shows.
 */
#include "gameplay/steps/collisions.hpp"
#include "rabbit/rabbit_chain.hpp"
#include "support/harvest_field.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using enum Direction;

/// Three intruders that stand for good, made followers of the rabbit.
struct ChainField : HarvestField {
    ChainField() : HarvestField({"#########", "#.......#", "#.ttt...#", "#...R...#", "#.......#", "#########"}) {
        for (const auto& intruder : play.pool.hostile) {
            intruder->p.isFollowing = true;
            play.pool.flwr.push_back(intruder);
        }
    }
    // Places count from 1, so place 1 is index 0; at() throws for a place that the list does not
    // have.
    Actor& follower(int place) const { return *play.pool.flwr.at(place - 1); }
};

TEST(RabbitChain, EachFollowerRepeatsTheStepThatTheRabbitSetOffOnAsManyStepsBefore) {
    ChainField field;
    field.record(field.follower(3)) = {}; // As if it had not come as an intruder.
    RabbitChain chain(field.play, field.harvest.intruderWorld());
    Actor& rabbit = field.rabbit();
    // Each pair is the cell that the rabbit leaves and its way out of it: from {5, 4} right to {6,
    // 4}, up to {6, 3}, right to {7, 3}, then down.
    const std::array<std::pair<Cell, Direction>, 4> steps{{{{5, 4}, r}, {{6, 4}, u}, {{6, 3}, r}, {{7, 3}, d}}};
    for (const auto& [cell, way] : steps) {
        rabbit.locX = cell.x;
        rabbit.locY = cell.y;
        chain.chainFollow(rabbit, way);
    }
    for (int place = 1; place <= 3; ++place) {
        // After four steps place 1 has the third, {6, 3} right, and place 3 the first, {5, 4}
        // right. The fourth is still the rabbit's own.
        const auto& [cell, way] = steps.at(3 - place);
        Actor& follower = field.follower(place);
        EXPECT_EQ(follower.cell(), cell) << place;
        EXPECT_EQ(follower.p.trailCell, cell) << place;
        EXPECT_EQ(follower.p.dirFacing, way) << place;
    }
    field.driver.frames(2);
    for (int place = 1; place <= 3; ++place) // A step takes its time, even a newcomer's.
        EXPECT_TRUE(field.follower(place).isMoving()) << place;
}

TEST(RabbitChain, BreaksUpWhereItStandsOnceTheRabbitIsHit) {
    ChainField field;
    RabbitChain chain(field.play, field.harvest.intruderWorld());
    Actor& rabbit = field.rabbit();
    chain.chainFollow(rabbit, r);
    chain.chainFollow(rabbit, r);
    // A copy, because the break-up empties the list and the actors are still to be looked at.
    const Actors followers = field.play.pool.flwr;
    rabbit.p.isHitten = true;
    chain.chainFollow(rabbit, r);
    EXPECT_THAT(field.play.pool.flwr, testing::IsEmpty());
    for (const auto& follower : followers)
        EXPECT_FALSE(follower->isPlaying());
}

/// The rabbit's sheets have no sheep's "et": a bite shows the rabbit eating.
TEST(RabbitChain, ABiteByTheRabbitShowsItsOwnEatingSequence) {
    HarvestField field({"#####", "#Rt.#", "#####"});
    Actor& prey = *field.play.pool.hostile.at(0);
    Actor& rabbit = field.rabbit();
    // Both stand in row 2, so the same column puts them in one cell.
    rabbit.locX = prey.locX;
    EXPECT_TRUE(checkCollision(field.play, rabbit, prey, Collision::colieat));
    EXPECT_EQ(rabbit.sequence(), "eat");
}

} // namespace
} // namespace qdl
