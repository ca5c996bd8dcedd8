/*
 * Small sketched maps put an intruder and a rabbit at known cells, and the tests check which way
 * the intruder turns, when it strikes, charges or chases, and where a dive ends. Many cases need a
 * single decision: behave() writes a movement trait into the intruder's record and runs the
 * control once, so the outcome can be read straight away. The dive tests poll with runUntil
 * instead, because rising, waiting and landing are spread over frames. Sight, floating and chasing
 * are tried on maps with no walls, so that distances can wrap round the edges.
 */
#include "rabbit/rabbit_profile.hpp"
#include "rules/harvest/intruders.hpp"
#include "support/harvest_field.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace qdl {
namespace {

using enum Direction;

/// An intruder `t`, which stands unless a test moves it, on a sketched level.
struct IntruderField : HarvestField {
    explicit IntruderField(const Sketch& sketch) : HarvestField(sketch) {}

    Actor& intruder() const { return *play.pool.hostile.at(0); }
    HarvestRecord& traits() const { return record(intruder()); }
    // The lambda holds this fixture's address, so the returned world must not be used after the
    // field is gone.
    IntruderWorld world() {
        return {play, rabbitHarvestProfile.layers, [this](Actor& actor) -> HarvestRecord& { return record(actor); }};
    }
    void behave(std::string_view trait) {
        traits().traits.moveTrait = trait;
        objMvmControl(world(), intruder(), {&rabbit(), rabbit().cell()});
    }
};

TEST(HarvestIntruders, AWalkerTurnsAwayFromTheWallAtItsSideAndABouncerTurnsBack) {
    struct Case {
        std::string_view trait;
        Sketch sketch;
        Direction facing;
        std::set<Direction> expected;
    };
    // Counted from 0, the intruder stands at column 2, row 2, with a wall above it. The first
    // sketch also walls its left side, which leaves right as the one sideways turn. The last two
    // rows share a sketch, so turning back comes from the trait and not from the map.
    for (const auto& [trait, sketch, facing, expected] : {
             Case{"Normal", {"#####", "#.#.#", "##t.#", "#R..#", "#####"}, u, {r}},
             Case{"Normal", {"#####", "#.#.#", "#.t.#", "#R..#", "#####"}, u, {l, r}},
             Case{"Bounce", {"#####", "#.#.#", "#.t.#", "#R..#", "#####"}, u, {d}},
         }) {
        std::set<Direction> seen;
        IntruderField field(sketch);
        // The turn may be drawn at random, so the outcomes are gathered in a set. If both sides
        // are equally likely, 20 draws miss one of them about twice in a million runs.
        for (int draw = 0; draw < 20; ++draw) {
            // The previous draw changed the facing; without this reset the next one would not
            // start against the wall above.
            field.intruder().p.dirFacing = facing;
            field.behave(trait); // Refused by the wall ahead, which starts no move.
            seen.insert(*field.intruder().p.dirFacing);
        }
        EXPECT_EQ(seen, expected) << trait;
    }
}

TEST(HarvestIntruders, AStrikerLungesAtARabbitThreeCellsAwayInItsRowAndNotAtFour) {
    // The rabbit is at column 1 in both rows; the intruder is at column 4 (three away) and then at
    // column 5 (four away).
    for (const auto& [row, lunges] : {std::pair{"#R..t.#", true}, {"#R...t#", false}}) {
        IntruderField field({"#######", row, "#######"});
        field.behave("Strike");
        EXPECT_EQ(field.traits().tabStatus.Movement == MovementStatus::onStrike, lunges) << row;
        EXPECT_EQ(field.intruder().isMoving(), lunges) << row;
    }
}

TEST(HarvestIntruders, ARouteTakesTheTurnsMarkedOnItsWayAndKeepsItsOwnOverOtherMarks) {
    struct Case {
        int marker; ///< On the pairs' layer under the intruder: none, a warp's number, turns down and left.
        Direction expected;
    };
    // 363 turns the intruder down into an open cell. 364 points left, straight back along its way,
    // and is passed over although that cell is open too, so it is not a wall that keeps the
    // intruder facing right.
    for (const auto& [marker, expected] : {Case{0, r}, {361, r}, {363, d}, {364, r}}) {
        IntruderField field({"#######", "#R.t..#", "#.....#", "#######"});
        field.map.setTile(field.intruder().cell(), 9, marker);
        field.intruder().p.dirFacing = r;
        field.behave("Route");
        EXPECT_EQ(field.intruder().p.dirFacing, expected) << marker;
        EXPECT_TRUE(field.intruder().isMoving()) << marker;
    }
}

TEST(HarvestIntruders, ADiverRisesOutOfReachAndLandsOnTheRabbitWhereverItStands) {
    HarvestField field({"########", "#R....w#", "#c.....#", "########"});
    Actor& diver = *field.play.pool.hostile.at(0);
    // Reads the record afresh on each call, so the same check serves both for polling and for the
    // later expectations.
    const auto isAway = [&] { return field.record(diver).isEther; };
    ASSERT_TRUE(field.runUntil(isAway, 100ms)); // On its first idle frame.
    ASSERT_TRUE(field.runUntil([&] { return field.record(diver).isActTimerON; }, 1s));
    field.driver.wait(1s); // Up there, out of sight, for 120 frames.
    EXPECT_TRUE(isAway());
    EXPECT_FALSE(field.rabbit().p.isHitten);
    // The first movement after the wait is the descent; the rabbit must still be unhurt up to the
    // check before it.
    ASSERT_TRUE(field.runUntil([&] { return diver.isMoving(); }, 2s));
    EXPECT_THAT(field.play.dispGroups.fx->children(), testing::Not(testing::IsEmpty())); // A token marks the spot.
    ASSERT_TRUE(field.runUntil([&] { return field.rabbit().p.isHitten; }, 3s));
    EXPECT_EQ(diver.cell(), field.rabbit().cell());
    EXPECT_FALSE(isAway());
}

/// Each kind of dive comes down on its own choice of cell; past an edge it comes back in from the other side.
TEST(HarvestIntruders, EachKindOfDiveLandsWhereItAims) {
    using enum DiveType;
    struct Case {
        DiveType type;
        std::function<bool(Cell landing, Cell rabbit, Cell rose)> isRight;
    };
    const int width = 8;
    const int height = 10;
    // Steps forward from one coordinate to another on a ring. C++ keeps the sign of a negative
    // remainder, hence the added size: from 7 to 2 on a width of 8, -5 becomes 3.
    const auto around = [](int from, int to, int size) { return ((to - from) % size + size) % size; };
    for (const auto& [type, isRight] : {
             Case{normal, [](Cell landing, Cell, Cell rose) { return landing == rose; }},
             Case{diveAim, [](Cell landing, Cell rabbit, Cell) { return landing == rabbit; }},
             Case{diveFront,
                  [&](Cell landing, Cell rabbit, Cell) {
                      // The rabbit faces right, so forward steps along x are cells ahead of it,
                      // also past the right edge.
                      const int ahead = around(rabbit.x, landing.x, width);
                      return landing.y == rabbit.y && ahead >= 1 && ahead <= 5;
                  }},
             Case{diveApproach,
                  [&](Cell landing, Cell rabbit, Cell) {
                      // Shifting by 2 before and after the remainder turns ring steps into signed
                      // offsets: 7 steps on a width of 8 become 9 % 8 - 2 = -1, one cell to the
                      // left. Across, the values run from -2 to 5, so a landing at 4 or 5 fails.
                      const int across = (around(rabbit.x, landing.x, width) + 2) % width - 2;
                      const int down = (around(rabbit.y, landing.y, height) + 2) % height - 2;
                      return across >= -2 && across <= 3 && down >= -2 && down <= 3;
                  }},
             Case{diveRandom,
                  [&](Cell landing, Cell, Cell) {
                      return landing.x >= 1 && landing.x <= width && landing.y >= 1 && landing.y <= height;
                  }},
         }) {
        for (int dive = 0; dive < 4; ++dive) {
            Sketch sketch(10, "........");
            sketch[2] = "......R#"; // It faces the hedge, and stays.
            sketch[3] = "..w.....";
            sketch[9] = "c.......";
            IntruderField field(sketch);
            Actor& diver = *field.play.pool.hostile.at(0);
            field.record(diver).traits.moveTrait = ""; // Only the test moves it.
            field.rabbit().p.dirFacing = r;
            const Cell rose = diver.cell();
            // The diver is within reach before it rises as well as after it lands. Without this
            // latch the first poll could already pass for a landing.
            bool hasRisen = false;
            const bool hasLanded = field.runUntil([&] {
                // A new step of the dive is requested only while the diver stands still, so a move
                // under way is left to finish.
                if (!diver.isMoving())
                    AIDive(field.world(), diver, {&field.rabbit(), field.rabbit().cell()}, type);
                hasRisen = hasRisen || field.record(diver).isEther;
                return hasRisen && !field.record(diver).isEther;
            });
            ASSERT_TRUE(hasLanded);
            EXPECT_TRUE(isRight(diver.cell(), field.rabbit().cell(), rose))
                << static_cast<int>(type) << ": " << diver.cell().x << " " << diver.cell().y;
        }
    }
}

TEST(HarvestIntruders, SightReachesThreeCellsAheadAndOneAsideAcrossTheEdgesToo) {
    Sketch sketch(20, "...........");
    sketch[10][5] = 't';
    sketch[0][0] = 'R';
    IntruderField field(sketch);
    const Cell at = field.intruder().cell();
    // The intruder looks up from row 10 of 20. An offset of 18 rows down leaves the map and comes
    // back at row 8, two cells ahead, so it is seen, while 2 rows down is plainly behind. The cell
    // is passed in directly, so the rabbit can stay in its corner.
    for (const auto& [offset, isSeen] :
         {std::pair{Cell{1, -2}, true}, {{2, -2}, false}, {{0, 18}, true}, {{0, 2}, false}, {{0, -4}, false}})
        EXPECT_EQ(AISpotCheck(field.world(), field.intruder(), u, at + offset), isSeen) << offset.x << " " << offset.y;
}

TEST(HarvestIntruders, AFloaterAndAChaserGoRoundTheMapsEdgeWhereThatWayIsNoLonger) {
    struct Case {
        std::string_view trait;
        int width;
        int apart; ///< Columns that the rabbit lies left of the intruder.
        // Left empty in the chase rows, which check `chases` instead.
        std::optional<Direction> facing;
        bool chases = false;
    };
    // On 16 columns, 10 to the left is 6 to the right, so the floater goes right; 8 is a tie and
    // also goes right; 7 against 9 goes left. On 20 columns, 17 apart is 3 round the edge, near
    // enough to chase, while 4 is not.
    for (const auto& [trait, width, apart, facing, chases] :
         {Case{"FloatApproach", 16, 10, r}, Case{"FloatApproach", 16, 8, r}, Case{"FloatApproach", 16, 7, l},
          Case{"Chase", 20, 17, {}, true}, Case{"Chase", 20, 4, {}, false}, Case{"Chase", 20, 3, {}, true}}) {
        SCOPED_TRACE(fmt::format("{} {} of {}", trait, apart, width));
        Sketch sketch(2, std::string(static_cast<std::size_t>(width), '.'));
        sketch[0][0] = 'R';
        sketch[0][static_cast<std::size_t>(apart)] = 't';
        IntruderField field(sketch);
        ActionTimer& timer = field.traits().mvTimer;
        timer = {.cnt = trait == "Chase" ? 4 : 5, .cntRng = 1, .cd = 5}; // Due to act.
        // Up is neither expected answer, so a floater that fails to turn cannot pass by chance.
        field.intruder().p.dirFacing = u;
        field.behave(trait);
        if (facing)
            EXPECT_EQ(field.intruder().p.dirFacing, facing);
        else
            EXPECT_EQ(field.traits().tabStatus.Movement == MovementStatus::onChase, chases);
    }
}

TEST(HarvestIntruders, AChargerWaitsUntilItSeesTheRabbitAndTheLaterWayWins) {
    // The rabbit starts four rows below and two columns left, beyond the reach of three ahead and
    // one aside.
    IntruderField field({"#######", "#.....#", "#..t..#", "#.....#", "#.....#", "#.....#", "#R....#", "#######"});
    field.behave("ChargeWait");
    EXPECT_FALSE(field.traits().traits.isCharge);
    // One cell right and one up is in sight both when looking up and when looking right, so two
    // ways qualify and the final facing shows which one is kept.
    field.rabbit().placeOn(field.intruder().cell() + Cell{1, -1});
    field.behave("ChargeWait");
    EXPECT_TRUE(field.traits().traits.isCharge);
    EXPECT_EQ(field.intruder().p.dirFacing, r);
}

} // namespace
} // namespace qdl
