/*
 * Checks how actors choose their facing, both when a wall has stopped them and when they stand on
 * a marker. The tests set `dirFacing` by hand, call the turn function once and read the facing
 * back, without letting the game run.
 */
#include "gameplay/sandbox.hpp"
#include "gameplay/steps/turns.hpp"
#include "modes/sheep_objects.hpp"

#include <gtest/gtest.h>

#include <set>

namespace qdl {
namespace {

using enum Direction;

TEST(Turns, AStoppedActorTurnsAwayFromTheFirstWallAtItsSide) {
    struct Case {
        Direction facing;
        std::vector<Direction> walls;
        Direction expected;
    };
    Sandbox game;
    Cell cell{0, 5};
    // With walls on both sides the left one is looked at first, so an actor facing up turns right.
    // Facing left with a wall above turns down.
    for (const auto& [facing, walls, expected] : {Case{u, {l, r}, r}, {d, {r}, l}, {l, {u}, d}, {r, {d}, u}}) {
        // Four columns on, so that the walls of one case do not stand beside the next sheep.
        cell.x += 4;
        Actor& sheep = game.make(kinds::sheep, cell);
        for (const Direction way : walls)
            game.lay(cell + mvAtlas(way), game.layers.walls, "solid");
        sheep.p.dirFacing = facing;
        AITurn(game.play, sheep);
        // An actor that has not been stopped keeps its facing, walls or not.
        EXPECT_EQ(sheep.p.dirFacing, facing);
        sheep.p.isStopped = true;
        AITurn(game.play, sheep);
        EXPECT_EQ(sheep.p.dirFacing, expected);
        EXPECT_FALSE(sheep.p.isStopped);
    }
}

TEST(Turns, AJunctionSendsAnActorAnyWayButBackAndAnotherMarkerTakesItsFacing) {
    Sandbox game;
    const int layer = game.layers.spawnMarkers;
    Actor& sheep = game.make(kinds::sheep, {5, 5});
    game.lay(sheep.cell(), layer, "cmdmv", "turn");
    std::set<std::optional<Direction>> ways;
    for (int draw = 0; draw < 40; ++draw) {
        // Reset before each draw, so that the way back is always left. If the three others are
        // equally likely, 40 draws miss one less than once in a million runs.
        sheep.p.dirFacing = r;
        AICommandMove(game.play, sheep, 1, layer);
        ways.insert(sheep.p.dirFacing);
    }
    EXPECT_EQ(ways, (std::set<std::optional<Direction>>{u, d, r}));

    game.lay(sheep.cell(), layer, "respawn");
    // With 0 as the third argument the marker has no effect; with 1 it empties the facing.
    EXPECT_FALSE(AICommandMove(game.play, sheep, 0, layer));
    EXPECT_TRUE(sheep.p.dirFacing);
    EXPECT_TRUE(AICommandMove(game.play, sheep, 1, layer));
    EXPECT_FALSE(sheep.p.dirFacing);
}

} // namespace
} // namespace qdl
