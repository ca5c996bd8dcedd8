/*
 * Tests the punching game at two depths. Targets drives its own Moles and Spawner over a Play that
 * is never tapped into action, so a test decides when a target rises and when it is hit. Taps
 * starts the real game and works through screen taps, which covers the dash, the score and the end
 * of the game as well. Both read the outcome from the shared gpState, whose counters run on
 * through a test.
 */
#include "modes/punching/moles.hpp"
#include "modes/punching/punching.hpp"
#include "modes/sheep_objects.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl::punch {
namespace {

class PunchingMode : public testing::Test {
protected:
    // Must stay above play, whose initialiser starts the game on this driver.
    drive::Driver driver{{.app = "Ylaq"}};
    Play& play = startGame(driver, {.mode = ModeCode::Ylaq});
};

/// Targets of the test's own, in a game that never starts.
class Targets : public PunchingMode {
protected:
    // The rooms have to be known before the first raise(), which dereferences the spawner's
    // answer, and setUp() has to run before the frame callback starts updating the moles.
    Targets() {
        spawner.setRooms({holes.begin(), holes.end()});
        moles.setUp();
        driver.platform().enterFrame.add(owner, [this] { moles.update(); });
    }

    // Takes the target from the back of the resting list before spawning, and so relies on
    // moleSpawn() raising that same one. At least one hole must be free.
    Actor& raise(Kind kind) {
        Actor& target = *moles.rest().back();
        moles.moleSpawn({*spawner.getFreeRooms(), kind}, TimeBase, 1);
        return target;
    }

    bool reaches(Actor& target, Phase phase) {
        return driver.runUntil([&] { return moles.phaseOf(target) == phase; }, 15s);
    }

    static constexpr std::array holes{Cell{5, 8}, Cell{9, 9}};
    Spawner spawner{play.random, play.platform.console};
    Moles moles{play, spawner};
    // Registers the frame callback, which captures this. As the last member it is destroyed first,
    // before the moles and the spawner that the callback uses.
    Owner owner;
};

TEST_F(Targets, OnlyAMoleThatGetsAwayIsAFail) {
    // The expected fails are a running total, not a count per kind: the bunny and the bomb leave
    // it at 0 and the plain mole brings it to 1. The mole that is hit afterwards must leave it at
    // 1.
    for (const auto& [kind, fails] : {std::pair{Kind::bunny, 0}, {Kind::bomb, 0}, {Kind::plain, 1}}) {
        ASSERT_TRUE(reaches(raise(kind), Phase::resting));
        EXPECT_EQ(play.gpState.curFail, fails);
    }
    Actor& mole = raise(Kind::plain);
    moles.moleHit(mole, Direction::l);
    ASSERT_TRUE(reaches(mole, Phase::resting));
    EXPECT_EQ(play.gpState.curFail, 1);
}

TEST_F(Targets, ASurvivorHitWhileRisingStandsOnItsHoleAndOneHitWhileSinkingStillSinks) {
    Actor& mole = raise(Kind::miner);
    // A target that has just been raised has its cell one row below the place where it will stand,
    // hence the step of one row up.
    const Vec2 hole = play.tileEngine.grid().centreOf(mole.cell() - Cell{0, 1});
    driver.frames(1);
    moles.moleHit(mole, Direction::l);
    driver.frames(2);
    // Leaves life to spare, so that the next hit is one the mole survives.
    mole.p.hp = 5;
    moles.moleHit(mole, Direction::l);
    driver.wait(200ms);
    EXPECT_EQ(mole.position(), hole);
    EXPECT_EQ(mole.layer, play.layers.raised);

    ASSERT_TRUE(reaches(mole, Phase::sinking));
    // This hit does not call the mole back: it is out of play within 300 ms and still counts as
    // one that got away, which is the single fail expected below.
    moles.moleHit(mole, Direction::r);
    driver.wait(300ms);
    EXPECT_FALSE(moles.isAnyInPlay());
    EXPECT_EQ(play.gpState.curFail, 1);
}

TEST_F(Targets, ANinjaJumpsToTheOtherHoleAndIsProofAgainstOnlyTheOnePunchThatCutsItsJumpShort) {
    Actor& ninja = raise(Kind::ninja);
    // With 2 hit points the first two punches together cost one, leaving 1, and the third knocks
    // the ninja out. That shows the protection does not outlast the punch that interrupts the
    // jump.
    ninja.p.hp = 2;
    ASSERT_TRUE(reaches(ninja, Phase::standing));
    const Cell first = ninja.cell();
    moles.moleHit(ninja, Direction::l);
    ASSERT_TRUE(driver.runUntil([&] { return ninja.cell() != first; }, 1s));
    moles.moleHit(ninja, Direction::l);
    EXPECT_EQ(ninja.p.hp, 1);
    // The ninja may have come up in either hole, so the expected cell is whichever of the two it
    // did not start in. The interrupted jump still ends there.
    EXPECT_EQ(ninja.cell(), first == holes[0] ? holes[1] : holes[0]);

    moles.moleHit(ninja, Direction::l);
    EXPECT_EQ(moles.phaseOf(ninja), Phase::knockedOut);
}

/// A game that has started.
class Taps : public PunchingMode {
protected:
    Taps() { driver.tap(play.screen.centre()); }

    Actor& nextTarget() {
        // The list is copied before the wait, so its back still names the target that was next in
        // line after the game has raised it. The cast to a reference throws if the running mode is
        // not Punching.
        const Actors resting = dynamic_cast<const Punching&>(play.mode()).moles().rest();
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value;
        // after a timeout the test carries on with a target that has not risen.
        EXPECT_TRUE(driver.runUntil([&] { return resting.back()->layer == play.layers.raised; }));
        return *resting.back();
    }

    void punch(const Actor& target) {
        driver.tap(play.onScreen(target));
        // Gives the dash time to land, so that successive calls are separate punches and do not
        // cut each other short.
        driver.wait(100ms);
    }
};

TEST_F(Taps, EachPunchAtAMoleScoresUntilItIsKnockedOut) {
    Actor& mole = nextTarget();
    mole.p.hp = 2;
    // One punch more than the mole has hit points: the third finds it knocked out and adds
    // nothing, so the score stops at 2.
    for (int count = 0; count < 3; ++count)
        punch(mole);
    EXPECT_EQ(play.hudTexts.textScore->text(), "2");
    EXPECT_THAT(play.player().frame(), testing::AnyOf(5, 6, 7, 8));
    driver.wait(1s);
    EXPECT_THAT(play.player().frame(), testing::AnyOf(1, 2));
    EXPECT_EQ(play.gpState.curFail, 0);
}

TEST_F(Taps, ATapDuringADashLandsThatPunchAndStartsTheNext) {
    Actor& mole = nextTarget();
    mole.p.hp = 3;
    // No wait between the taps. The second and third arrive while the player is still dashing, and
    // each has to land the pending punch at once; if one were dropped, the score would stay below
    // 3 and hp above 0.
    for (int count = 0; count < 3; ++count)
        driver.tap(play.onScreen(mole));
    driver.wait(200ms);
    EXPECT_EQ(play.gpState.curScore, 3);
    EXPECT_EQ(mole.p.hp, 0);
}

TEST_F(Taps, ARabbitIsOneFailAndABombEndsTheGame) {
    Actor& rabbit = nextTarget();
    // The type is changed once the target is up, so the result does not depend on which kind the
    // spawner drew.
    rabbit.p.characterType = characters::bunny;
    punch(rabbit);
    driver.wait(800ms);
    EXPECT_EQ(play.gpState.curFail, 1);

    Actor& bomb = nextTarget();
    bomb.p.characterType = characters::bomb;
    punch(bomb);
    driver.until("game_over", 600ms);
    EXPECT_EQ(play.globals.score, 0);
}

TEST_F(Taps, APunchWhoseTargetHasRetiredDoesNothing) {
    Actor& mole = nextTarget();
    driver.tap(play.onScreen(mole));
    // Set between the tap and the landing: the punch has to look at the target again when it
    // arrives, and then costs neither a hit point nor adds a score.
    mole.p.ko = true;
    driver.wait(200ms);
    EXPECT_EQ(play.gpState.curScore, 0);
    EXPECT_EQ(mole.p.hp, 1);
}

TEST_F(Taps, AGameLeftToItselfEndsWithTheThirdMoleThatGetsAway) {
    ASSERT_TRUE(driver.runUntil([this] { return play.gpState.curFail >= 3; }, 20s));
    // The game is not over in the frame in which the third fail is counted, but in the one after
    // it.
    EXPECT_FALSE(play.isOver());
    driver.frames(1);
    EXPECT_TRUE(play.isOver());
    EXPECT_TRUE(play.hudTexts.fails.back()->isVisible);
}

TEST_F(Taps, TheCameraMovesOnUntilItFindsHolesEvenAcrossTheSeam) {
    constexpr int lastBareColumn = 20;
    TileMap& map = play.tileEngine;
    ASSERT_TRUE(driver.runUntil([this] { return play.gpState.cameraMoving; }));
    // The rectangle runs past the right edge of the map, and wrapped() folds those columns back to
    // the left one, so the markers vanish on both sides of the seam, up to column 20.
    for (const Cell cell : CellRect{{map.width() - lastBareColumn, 1}, {map.width() + lastBareColumn, 15}}.cells())
        map.setTile(map.grid().wrapped(cell), play.layers.spawnMarkers, 0);
    const auto marker = *std::ranges::find(map.sprites(), "camera", [](const auto& sprite) { return sprite->name; });
    // Puts the camera's marker 15 columns before the edge, inside the bare stretch. A target
    // beyond column 20 then shows that the camera went on past the stretch, and curWave staying at
    // 1 that the extra moves were not counted as waves.
    marker->placeOn({map.width() - 15, marker->locY});
    play.gpState.cameraMoving = false;

    const Actor& mole = nextTarget();
    EXPECT_GT(mole.locX, lastBareColumn);
    EXPECT_EQ(play.gpState.curWave, 1);
    punch(mole);
    EXPECT_EQ(play.gpState.curScore, 1);
}

TEST_F(PunchingMode, TheFarEndOfTheGardenKeepsMoreHoles) {
    const auto holesFrom = [this](int column) {
        // Both stretches are equally wide: columns 385 to 512 are compared with columns 17 to 144.
        const CellRect stretch{{column, 1}, {column + 127, play.tileEngine.height()}};
        const TileSearch holes{
            .property = "respawn", .value = "molepunch", .layer = play.layers.spawnMarkers, .area = stretch};
        return findTiles(play.tileEngine, holes).size();
    };
    // At least a fifth more holes. Multiplying before dividing matters, since 6 / 5 alone is 1 in
    // integers.
    EXPECT_GT(holesFrom(385), holesFrom(17) * 6 / 5);
}

TEST_F(PunchingMode, ASpawnWaitsInTheQueueForAFreeRoom) {
    Spawner spawner(play.random, play.platform.console);
    spawner.genData(ModeCode::Ylaq, 1);
    // Three spawns for two rooms: the first two exports take a room each and the third gets
    // nothing, yet its spawn stays queued. Once the first room is vacated, the waiting spawn goes
    // there and the queue is empty.
    spawner.genGoods(3);
    spawner.setRooms({{5, 8}, {9, 9}});
    const Room first = spawner.exportGoods().value().room;
    EXPECT_NE(spawner.exportGoods().value().room.cell, first.cell);
    EXPECT_FALSE(spawner.exportGoods());

    spawner.vacate(first);
    EXPECT_EQ(spawner.exportGoods().value().room.cell, first.cell);
    EXPECT_FALSE(spawner.hasGoods());
}

} // namespace
} // namespace qdl::punch
