/*
 * Plays the saving game with units that the tests put down themselves, so that scores and fails
 * can be traced to known actors. sheepOn() and wolfOn() both pass through walking(), which sets
 * the pace and keeps a handle, and the tests then wait, tap and read gpState and the pools. The
 * last two tests stand apart from the fixture: one needs a wider screen, the other no game at all.
 */
#include "gameplay/actors/factory.hpp"
#include "modes/saving/wave_spawner.hpp"
#include "modes/sheep_objects.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

/// A game in the second and a half before its first wave.
struct SavingTest : testing::Test {
    Actor& sheepOn(Cell cell, std::optional<BombSize> bomb = {}) {
        return walking(genSheep(play, cell, {.set = bomb ? sheep_set::bomb : 1}, bomb));
    }
    Actor& wolfOn(Cell cell, WolfType type = WolfType::normal, int hp = 1) {
        Actor& wolf = walking(genMapObject(play, kinds::wlf, cell, {.set = static_cast<int>(type)}));
        wolf.p.hp = hp;
        return wolf;
    }
    // Gives the unit a fixed pace, on which the waiting times in the tests depend. The reference
    // returned is to the actor itself, not to its place in the list, so it holds as the list
    // grows.
    Actor& walking(const Handle<Actor>& actor) {
        actor->p.mvspd = 300ms;
        return *kept.emplace_back(actor);
    }
    void tapOn(const Actor& actor) { driver.tap(actor.contentBounds().centre()); }
    // at() throws if there are fewer than four npcs, so a changed cast shows up here and not as a
    // wolf in the wrong row.
    int guardRow() const { return play.npcs.at(3)->locY; }

    drive::Driver driver{{.app = "Yket"}};
    Play& play = startGame(driver, {.mode = ModeCode::Yket});
    Actors kept; ///< So that a test may look at an actor that the game has removed.
};

TEST_F(SavingTest, SheepThatGetHomeScoreAndAWolfThatGetsThroughIsAFail) {
    sheepOn({3, 5});
    sheepOn({3, 6}, BombSize::bombS);
    wolfOn({3, 8});
    driver.wait(500ms);
    // The plain sheep brings 1 and the small bomb sheep 3; the wolf adds nothing to the score but
    // is the one fail.
    EXPECT_EQ(play.gpState.curScore, 1 + 3);
    EXPECT_EQ(play.gpState.curFail, 1);
    EXPECT_TRUE(play.pool[lists::sheep].empty() && play.pool[lists::wolf].empty());
}

TEST_F(SavingTest, ASheepGetsAwayAtTheFarEndButIsEatenNearerHome) {
    // Columns 15 and 14 pin the border on both sides: with a wolf on its own cell, the sheep at 15
    // flees and the one at 14 is eaten. The different rows keep the pairs apart.
    const Actor& far = sheepOn({15, 5});
    wolfOn({15, 5});
    const Actor& near = sheepOn({14, 9});
    wolfOn({14, 9});
    driver.wait(100ms);
    EXPECT_TRUE(far.p.isFleeing && !far.p.isEaten);
    EXPECT_TRUE(near.p.isEaten);
    EXPECT_EQ(play.gpState.curFail, 1);
}

TEST_F(SavingTest, TheGuardsSlashCostsAPointAndTheKillStillScores) {
    wolfOn({4, guardRow()}, WolfType::red);
    driver.wait(100ms);
    // The red wolf's kill brings 2 and the slash takes 1, which leaves 1.
    EXPECT_EQ(play.gpState.curScore, 2 - 1);
}

TEST_F(SavingTest, ABossTakesEveryTapButAWhiteWolfOnlyOneWhileItIsDown) {
    const Actor& white = wolfOn({12, 5}, WolfType::white, 4);
    const Actor& boss = wolfOn({12, 11}, WolfType::boss, 40);
    // There is no wait between taps, so the white wolf is still down from the first when the
    // others come: it goes from 4 to 3, while the boss loses all three, from 40 to 37.
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(white);
        tapOn(boss);
    }
    EXPECT_EQ(white.p.hp, 3);
    EXPECT_EQ(boss.p.hp, 37);
}

TEST_F(SavingTest, ATappedBombSheepKillsWolvesButOnlyKnocksSheep) {
    const Actor& bomb = sheepOn({10, 8}, BombSize::bombM);
    // The sheep stands two rows from the bomb and the wolf two columns and two rows, so the blast
    // reaches both. The one point is the wolf's, and a sheep that is merely knocked is no fail.
    const Actor& bystander = sheepOn({10, 6});
    wolfOn({12, 10});
    tapOn(bomb);
    driver.wait(100ms);
    EXPECT_TRUE(play.pool[lists::wolf].empty());
    EXPECT_TRUE(bystander.p.isHitten && !bystander.p.ko);
    EXPECT_EQ(play.gpState.curScore, 1);
    EXPECT_EQ(play.gpState.curFail, 0);
}

TEST(SavingScreenTest, TheWidestScreenShowsTheMonkeysWholeAndNoUnitAppearing) {
    drive::Driver driver{{.app = "Yket", .size = Vec2{1560, 720}}};
    Play& play = startGame(driver, {.mode = ModeCode::Yket});
    for (const auto& monkey : play.npcs)
        EXPECT_LE(monkey->contentBounds().bottom, play.screen.DB);
    WaveSpawner(play, 1).genYketWave({WolfType::normal}, 8, Formation::itsqr);
    // Without this, an empty pool would let the loop below pass with nothing checked.
    ASSERT_FALSE(play.pool[lists::wolf].empty());
    for (const auto& wolf : play.pool[lists::wolf])
        EXPECT_GE(play.onScreen(*wolf).x, play.screen.DR);
}

TEST(MusterTest, EveryFormationStartsOffTheScreenAndInTheLanes) {
    Random random(1);
    // 160 rounds give each of the 8 formations 20 turns, and the generator runs on between them,
    // so a formation is tried with varying draws.
    for (int round = 0; round < 160; ++round) {
        const Muster muster(random, static_cast<Formation>(round % 8), false);
        for (int unit = 0; unit < 105; ++unit) {
            const Cell cell = muster.cellOf(unit);
            ASSERT_TRUE(cell.x >= 22 && cell.y >= 4 && cell.y <= 12) << "formation " << round % 8 << ", unit " << unit;
        }
    }
}

} // namespace
} // namespace qdl::test
