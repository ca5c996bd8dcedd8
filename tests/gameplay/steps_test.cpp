/*
 * Checks single steps, bites and explosions on a sandbox's map. Tests place actors and tiles, call
 * the step functions directly and let the driver run only where time matters. The witness mode's
 * list of calls shows what the engine told the mode, and in which order.
 */
#include "gameplay/sandbox.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/explosions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/sheep_objects.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using testing::ElementsAre;

constexpr Cell start{6, 5};
constexpr Cell ahead{5, 5};

TEST(Step, IsRefusedByAWallUnlessTheMoverFlies) {
    Sandbox game;
    Actor& player = game.make(kinds::player, start);
    game.lay(ahead, game.layers.walls, "solid");

    objMove(game.play, player, Direction::l, 100ms, {.chklyr = {game.layers.walls}});
    EXPECT_TRUE(player.p.isStopped);
    EXPECT_FALSE(player.isMoving() || player.isPlaying());
    // A refused step still turns the player towards the wall.
    EXPECT_EQ(player.sequence(), "mvl");
    EXPECT_LT(player.xScale, 0);

    game.mode.flies = true;
    objMove(game.play, player, Direction::l, 100ms, {.chklyr = {game.layers.walls}});
    game.driver.wait(100ms);
    EXPECT_EQ(player.cell(), ahead);
    // The list covers both attempts, so the refused one has told the mode nothing.
    EXPECT_THAT(game.mode.calls, ElementsAre("offGrass", "step"));
}

TEST(Step, IsDecidedByTheFirstLayerWithPropertiesAndGrazesALittleLater) {
    Sandbox game({.GT_GrazeON = true});
    Actor& player = game.make(kinds::player, start);
    game.lay(ahead, game.layers.walls, "grass");
    game.lay(ahead, game.layers.sprites, "solid");
    const LayerList both{game.layers.walls, game.layers.sprites};
    // The walls layer comes first in the list and has grass here, so the solid tile in the second
    // layer has no say.
    EXPECT_TRUE(checkProp(game.map, ahead, both));

    objMove(game.play, player, Direction::l, 300ms, {.chklyr = both});
    EXPECT_EQ(player.sequence(), "etl");
    // The mode is told at once, before any time has passed. The grass itself is still there after
    // 200 ms and gone after 300.
    EXPECT_THAT(game.mode.calls, ElementsAre("graze", "grass", "step"));
    game.driver.wait(200ms);
    EXPECT_TRUE(game.map.has(ahead, game.layers.walls, "grass"));
    game.driver.wait(100ms);
    EXPECT_FALSE(game.map.has(ahead, game.layers.walls, "grass"));
    EXPECT_EQ(player.cell(), ahead);
}

TEST(Step, AskedForInEveryFrameStillTakesItsTime) {
    Sandbox game;
    Actor& sheep = game.make(kinds::sheep, {3, 3});
    // 36 frames are 600 ms, time for three steps of 200 ms: from column 3 to column 6. A request
    // during a step must neither restart it nor hurry it.
    for (int frame = 0; frame < 36; ++frame) {
        AIMove(game.play, sheep, Direction::r, 200ms);
        game.driver.frames(1);
    }
    EXPECT_EQ(sheep.cell(), (Cell{6, 3}));
}

TEST(Collision, ABiteEatsASheepButNotOneThatIsFading) {
    Sandbox game({.TabCDEat = 40});
    Actor& wolf = game.make(kinds::fullwolf, start);
    Actor& sheep = game.make(kinds::sheep, start);
    sheep.alpha = 0.9;
    EXPECT_FALSE(checkCollision(game.play, wolf, sheep, Collision::colieat));

    sheep.alpha = 1;
    EXPECT_TRUE(checkCollision(game.play, wolf, sheep, Collision::colieat));
    EXPECT_TRUE(sheep.p.isEaten);
    // The wolf's count starts at the tuning's `TabCDEat`.
    EXPECT_EQ(wolf.p.cntEating, 40);
    EXPECT_EQ(wolf.sequence(), "etd");
    // An eaten sheep cannot be bitten again, though it still shares the wolf's cell.
    EXPECT_FALSE(checkCollision(game.play, wolf, sheep, Collision::colieat));
}

TEST(Collision, ExplosionsHitWhoeverIsInReachOnceAndAllRunOut) {
    Sandbox game;
    // Two cells off on both axes is just inside the range of {2, 2}; three columns off is outside.
    const Actor& near = game.make(kinds::sheep, start + Cell{2, -2});
    const Actor& far = game.make(kinds::sheep, start + Cell{3, 0});
    objExplode(game.play, {.cell = start, .range = {2, 2}, .dmg = 2, .counter = 1});
    // A second explosion on the same cell, which must not hurt the sheep a second time.
    objExplode(game.play, {.cell = start, .range = {2, 2}, .dmg = 2, .counter = 1});
    applyExplosions(game.play, game.play.pool[lists::sheep]);

    EXPECT_EQ(near.p.hp, 3);
    EXPECT_FALSE(far.p.isHitten);
    // With a counter of 1, a single round uses both explosions up.
    EXPECT_TRUE(game.play.pool.expld.empty());
}

} // namespace
} // namespace qdl
