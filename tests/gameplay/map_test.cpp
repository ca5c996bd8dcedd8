/*
 * Checks the lists of numbers by level and, on the map of a running sandbox game, the junction
 * markers, the decoration, the place of the logo and the tile edits. The map tests lay tiles by
 * property, call the function under test and read tiles, cells or pools back. A sandbox keeps its
 * map for a whole test, so later steps build on the tiles that earlier ones laid.
 */
#include "gameplay/map/dressing.hpp"
#include "gameplay/map/level_lists.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/sandbox.hpp"
#include "modes/sheep_objects.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

using testing::ElementsAre;

TEST(LevelLists, GoRoundWithoutReachingZero) {
    // Nine values from 1 to 8, starting at 5 and going down by one: after 1 comes 8, not 0.
    EXPECT_THAT(setMapBase(9, 8, {5, -1}), ElementsAre(5, 4, 3, 2, 1, 8, 7, 6, 5));
    // Each pair is a start and a step, kept within 1 to 64. Area 1 gets 2 - 3 = -1, which becomes
    // 63; area 63 gets 2 - 3 * 63 = -187, which becomes 5 after adding 64 three times.
    const auto areas = genMapCombo(64, 64, {{{1, 1}, {2, -3}, {3, 5}, {4, -7}}});
    EXPECT_THAT(areas[1], ElementsAre(2, 63, 8, 61));
    EXPECT_THAT(areas[63], ElementsAre(64, 5, 62, 11));
}

TEST(Junctions, AreMarkedByTheirFreeWaysAcrossTheEdgesToo) {
    Sandbox game;
    game.lay({3, 4}, game.layers.walls, "solid");
    game.lay({6, 6}, game.layers.walls, "solid");
    genCommandMove(game.map, {{3, 3}, {7, 7}}, game.layers.walls, game.layers.spawnMarkers);

    // The number tells which way is shut: 481 down, 482 up, 483 right, 484 left, 489 none. (7, 4)
    // is shut on the right because its neighbour across the edge is the wall at (3, 4). A wall
    // itself gets no marker.
    const std::pair<Cell, int> expected[]{{{3, 3}, 481}, {{3, 5}, 482}, {{7, 4}, 483},
                                          {{4, 4}, 484}, {{5, 3}, 489}, {{3, 4}, 0}};
    for (const auto& [cell, tile] : expected)
        EXPECT_EQ(game.map.tileAt(cell, game.layers.spawnMarkers), tile) << cell.x << ", " << cell.y;
}

TEST(Doodads, SpareTheLogoAndTheBorder) {
    Sandbox game;
    game.play.gpState.mosx = 1;
    // The logo has to be there before the doodads, which spare tiles that carry the key "logo".
    stampLogo(game.play, {2, 2});
    genDoodads(game.play, 1, {.keepKey = "logo"});

    const int layer = game.layers.decoration;
    EXPECT_EQ(findTiles(game.map, {.property = "logo", .layer = layer, .area = CellRect{{3, 3}, {9, 4}}}).size(), 9U);
    // (2, 4) must be filled, but which tile of the range is drawn is left to chance. (1, 4), one
    // column further out, belongs to the border and stays empty.
    EXPECT_THAT(game.map.tileAt({2, 4}, layer), testing::AllOf(testing::Ge(145), testing::Le(158)));
    EXPECT_EQ(game.map.tileAt({1, 4}, layer), 0);
}

TEST(Logo, LiesInViewOffWallsAndUnderTheLeastGrass) {
    Sandbox game;
    const Cell centre{11, 6};
    const Cell reach{5, 4};
    const Cell fallback{0, 0};
    const auto layRows = [&](int first, int last, std::string_view property) {
        for (int y = first; y <= last; ++y)
            for (int x = 2; x <= 21; ++x)
                game.lay({x, y}, game.layers.walls, property);
    };
    game.lay({11, 8}, game.layers.walls, "solid"); // Under every place in view whose long line lies two rows down.
    // The long line lies two rows below the corner, here on row 9, just clear of the wall on row
    // 8.
    EXPECT_EQ(logoCornerNear(game.play, centre, reach, fallback), (Cell{7, 7}));

    layRows(2, 2, "grass"); // Row 3 alone is bare: the place with its long line there has the least grass left.
    layRows(4, 13, "grass");
    EXPECT_EQ(logoCornerNear(game.play, centre, reach, fallback), (Cell{7, 1}));

    // Overwrites the grass and the bare row 3 alike, so that no place is left and the fallback
    // comes back unchanged.
    layRows(2, 13, "solid");
    EXPECT_EQ(logoCornerNear(game.play, centre, reach, fallback), fallback);
}

TEST(Logo, KeepsOffWhatTheModeCallsAWall) {
    Sandbox game;
    const Cell centre{11, 6};
    for (int y = 2; y <= 13; ++y)
        for (int x = 2; x <= 21; ++x)
            game.lay({x, y}, game.layers.walls, "grass");
    const Cell first = logoCornerNear(game.play, centre, {5, 4}, {0, 0}); // Under as much grass as any other.
    // On the logo's long line. The rock replaces a grass tile, so by the default test this place
    // has even less grass than before and is chosen again.
    game.lay(first + Cell{3, 2}, game.layers.walls, "obstacle", "getRock");
    EXPECT_EQ(logoCornerNear(game.play, centre, {5, 4}, {0, 0}), first); // A rock is no wall to most modes.
    const WallTest isRock = [](const Properties& tile) { return tile.text("obstacle") == "getRock"; };
    EXPECT_NE(logoCornerNear(game.play, centre, {5, 4}, {0, 0}, isRock), first);
}

TEST(TileEdits, ClearThePropsThatTheirMarkersSelect) {
    const struct {
        TileEdit edit;
        std::vector<int> columnsLeft; ///< Of props marked keep (3), none (4), random (5) and not at all (6).
    } cases[]{
        {TileEdit::removeAll, {3}},          {TileEdit::removeAllExcept, {3, 4}}, {TileEdit::removeNone, {3, 5, 6}},
        {TileEdit::removeRandom, {3, 4, 6}}, {TileEdit::asMarked, {3, 6}},
    };
    Sandbox game;
    const CellRect row{{3, 3}, {6, 3}};
    game.lay({3, 3}, game.layers.propMarkers, "keep", "prop");
    game.lay({4, 3}, game.layers.propMarkers, "none", "prop");
    game.lay({5, 3}, game.layers.propMarkers, "random", "prop");
    for (const auto& [edit, columnsLeft] : cases) {
        // Laid anew for each case, because the edit before has cleared some of them. The markers
        // are laid once and serve all cases.
        for (const Cell cell : row.cells())
            game.lay(cell, game.layers.walls, "solid");
        // `what` is the value that marks column 4: removeAllExcept spares that column besides the
        // kept one, while removeNone clears it.
        editTiles(game.play, edit, {.what = "none", .area = row});
        std::vector<int> left;
        for (const Cell cell : findTiles(game.map, {.property = "solid", .layer = game.layers.walls, .area = row}))
            left.push_back(cell.x);
        EXPECT_EQ(left, columnsLeft) << static_cast<int>(edit);
    }
}

TEST(TileEdits, SpawnOnlyTheTagAskedFor) {
    Sandbox game;
    game.lay({3, 3}, game.layers.spawnMarkers, "respawn", "wolf");
    game.lay({4, 3}, game.layers.spawnMarkers, "respawn", "bomb");
    editTiles(game.play, TileEdit::respawnAssign, {.what = "wolf", .chkLayer = game.layers.spawnMarkers});

    // The sandbox's mode brings no actors of its own, so the pools show just what the edit has
    // spawned.
    ASSERT_EQ(game.play.pool[lists::wolf].size(), 1U);
    EXPECT_EQ(game.play.pool[lists::wolf].front()->cell(), (Cell{3, 3}));
    EXPECT_TRUE(game.play.pool[lists::sheep].empty() && game.play.pool.player.empty());
}

} // namespace
} // namespace qdl
