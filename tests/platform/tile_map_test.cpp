/*
 * Checks a scrolling tile map: moving sprites, the camera, wrapping across the seam, tile
 * properties, drawing order and freezing. The fixture writes a small map into fake files, loads it
 * and updates it on every frame, so moves are counted in frames of 1/60 s. Cells count from 1 and
 * measure 42 points, which puts the centre of cell n at 42 * n - 21. Expected screen positions
 * follow from that and from a screen of 480 x 320 points.
 */
#include "fakes/fake_platform.hpp"
#include "map_fixture.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::ElementsAre;

std::string filled(int width, int height, const std::string& id) {
    std::string csv;
    // Writes an id and a comma per cell, without line breaks: 2 x 1 cells of "7" give "7,7,".
    for (int cell = 0; cell < width * height; ++cell)
        csv += id + ",";
    return layer(csv);
}

/// On a map of 20 x 10 cells that wraps across: tile 1 on layer 1, and a flipped solid tile on layer 2.
struct TileMapTest : testing::Test, FakePlatform {
    TileMapTest() {
        // A TMX file keeps the horizontal flip in the top bit of the id, so 2147483650 is 2^31 +
        // 2, tile 2 flipped.
        files.write("level.tmx", tmx(20, 10, filled(20, 10, "1") + filled(20, 10, "2147483650")));
        files.write("tiles.png", "");
        files.write("sprite.png", "");
        map = load();
        // The map owns this listener, so its updates stop when it is removed.
        platform.enterFrame.add(map, [this] { map->update(); });
    }

    Handle<TileMap> load() {
        return root->make<TileMap>(assets, "level.tmx", TileMapOptions{.wrapsX = true, .sortResolution = 1});
    }
    Handle<MapSprite> spriteOn(Cell cell, int layer = 2) {
        return map->addSprite(cell, layer, Sheet{"sprite.png", 42, 42}, 1);
    }

    Handle<TileMap> map;
    int completions = 0;
    Callback count = [this] { ++completions; };
};

TEST_F(TileMapTest, AStepOf275MsTakes17FramesAndChangesCellHalfWay) {
    const auto sprite = spriteOn({3, 3});
    EXPECT_EQ(sprite->position(), (Vec2{105, 105}));
    sprite->moveTo({4, 3}, {.time = 275ms, .onComplete = count});
    // 275 ms are 16.5 frames and round up to 17. After 8 of them the sprite has gone 8/17 of the
    // way, less than half, and after 9 more than half.
    frames(8);
    // A second update within the same frame must not move the sprite on.
    map->update();
    EXPECT_EQ(sprite->cell(), (Cell{3, 3}));
    frames(1);
    EXPECT_EQ(sprite->cell(), (Cell{4, 3}));
    frames(7);
    EXPECT_TRUE(sprite->isMoving());
    frames(1);
    EXPECT_EQ(sprite->position(), (Vec2{147, 105}));
    EXPECT_EQ(completions, 1);
}

// A walk of such steps, begun one after the other, and the camera on the walker, scroll the same way in every frame.
TEST_F(TileMapTest, AStepIsSpreadEvenlyOverItsFrames) {
    for (const Millis time : {275ms, 225ms, 100ms}) {
        const auto sprite = spriteOn({3, 3});
        map->camera().follow(sprite);
        // The small deduction keeps rounding from adding a frame: 100 ms are exactly 6, and a
        // quotient a hair above that would become 7.
        const int frameCount = static_cast<int>(std::ceil(time / frameTime - 1e-6));
        for (int step = 0; step < 2; ++step) {
            sprite->moveTo(sprite->cell() + Cell{1, 0}, {.time = time});
            for (int frame = 1; frame <= frameCount; ++frame) {
                const double before = map->camera().position().x;
                frames(1);
                // For 275 ms this is 42 / 17, about 2.47 points in each frame, also where one step
                // hands over to the next.
                EXPECT_NEAR(map->camera().position().x - before, 42.0 / frameCount, 1e-9) << time.count();
            }
            EXPECT_FALSE(sprite->isMoving());
        }
        sprite->remove();
    }
}

TEST_F(TileMapTest, AWrittenCellHoldsUntilTheNextUpdate) {
    const auto sprite = spriteOn({3, 3});
    // The cell is worked out from the position on update, so the written 9 is lost, while moving y
    // by 42 takes the sprite one row down.
    sprite->locX = 9;
    sprite->y += 42;
    frames(1);
    EXPECT_EQ(sprite->cell(), (Cell{3, 4}));
}

TEST_F(TileMapTest, IgnoredCancelledAndRemovedMovesRunNoCompletion) {
    const auto busy = spriteOn({1, 1});
    const auto cancelled = spriteOn({1, 2});
    const auto removed = spriteOn({1, 3});
    // Both moves are due in the same frame, so this one's completion removes the other sprite just
    // before or as its own move would complete.
    busy->moveTo({2, 1}, {.time = 100ms, .onComplete = [&] { removed->remove(); }});
    // A sprite that is under way ignores a new move, and with it the completion.
    busy->moveTo({9, 9}, {.onComplete = count});
    cancelled->moveTo({2, 2}, {.time = 100ms, .onComplete = count});
    removed->moveTo({2, 3}, {.time = 100ms, .onComplete = count});
    frames(3);
    cancelled->cancelMove();
    frames(9);

    EXPECT_EQ(busy->cell(), (Cell{2, 1}));
    // Cancelled after 3 of 6 frames, it stays halfway between the centres at 21 and 63.
    EXPECT_NEAR(cancelled->x, 42, 1e-6);
    EXPECT_EQ(completions, 0);
}

TEST_F(TileMapTest, AnInstantMoveEndsInTheSameUpdateAndMayStartAnother) {
    // The map has now been updated in this frame, so the move below has to end in an update for
    // which no time has passed.
    map->update();
    const auto late = spriteOn({1, 2});
    // Starting a move from a completion works because the finished one no longer counts as under
    // way.
    late->moveTo({5, 5}, {.time = 1ms, .onComplete = [&] { late->moveTo({6, 5}, {.time = 100ms}); }});
    map->update();
    EXPECT_EQ(late->cell(), (Cell{5, 5}));
    frames(6);
    EXPECT_EQ(late->cell(), (Cell{6, 5}));
}

TEST_F(TileMapTest, WrapCoversReadsWritesMovesAndTheCameraAlongItsAxisOnly) {
    // Column 21 wraps to 1, and so does -19 when it is read. Row 11 does not wrap, so the write to
    // it is dropped and it reads as 0.
    map->setTile({21, 1}, 1, 7);
    map->setTile({1, 11}, 1, 9);
    EXPECT_EQ(map->tileAt({-19, 1}, 1), 7);
    EXPECT_EQ(map->tileAt({1, 11}, 1), 0);

    const auto sprite = spriteOn({20, 10});
    map->camera().follow(sprite);
    const double cameraBefore = map->camera().position().x;
    sprite->moveTo({1, 11}, {.time = 100ms});
    frames(1);
    // The sprite goes on past the edge instead of running back: 819 + 42 / 6 = 826. At the end its
    // x is brought back by the map's width of 840, from 861 to 21.
    EXPECT_NEAR(sprite->x, 826, 1e-6);
    frames(5);
    EXPECT_EQ(sprite->cell(), (Cell{1, 11}));
    EXPECT_NEAR(sprite->x, 21, 1e-6);
    EXPECT_NEAR(map->camera().position().x - cameraBefore, 42, 1e-6);
    EXPECT_NEAR(map->cellToScreen({20, 11}).x, 240 - 42, 1e-6);
}

TEST_F(TileMapTest, PropertiesBelongToTheUnflippedIdAndEveryLoadStartsFromTheFile) {
    EXPECT_EQ(map->propertiesAt({1, 1}, 1), nullptr);
    // The value is the text "false", yet has() below is true, because it asks whether the property
    // is there and not what it says.
    EXPECT_EQ(map->property({1, 1}, 2, "solid"), "false");
    map->setTile({1, 1}, 2, 0);
    EXPECT_EQ(map->propertiesAt({1, 1}, 2), nullptr);
    EXPECT_TRUE(load()->has({1, 1}, 2, "solid"));
}

TEST_F(TileMapTest, AnAppendOverwritesAllLayersAndNeverGrowsTheMap) {
    files.write("area.tmx", tmx(2, 2, layer("5,0,7,8")));
    // The area reaches over two edges: its second column wraps to column 1, and its second row
    // falls below the map and is dropped. Layer 2 is cleared although the area has no such layer.
    map->append("area.tmx", {20, 10});
    // The column is counted from 0, so 1 picks the tiles 0 and 8; column 6 beside it stays as it
    // was.
    map->appendColumn("area.tmx", 1, {5, 1});

    EXPECT_THAT((std::array{map->tileAt({20, 10}, 1), map->tileAt({1, 10}, 1), map->tileAt({20, 10}, 2),
                            map->tileAt({20, 11}, 1), map->tileAt({5, 2}, 1), map->tileAt({6, 2}, 1)}),
                ElementsAre(5, 0, 0, 0, 8, 1));
}

TEST_F(TileMapTest, SpritesAreDrawnBetweenTheLayersAndSortedByDepth) {
    // Added before the sprite of row 5 but drawn after it, since the order comes from depth.
    spriteOn({10, 6});
    spriteOn({10, 5});
    spriteOn({10, 7}, 1)->drawOffset.y = -10;
    DrawList list;
    platform.stage.draw(list);

    // Tiles of layer 1, its sprite, tiles of layer 2, and that layer's two sprites in one batch.
    ASSERT_EQ(list.batches.size(), 4);
    const auto topOf = [&](int batch, int quad) {
        // A quad takes 6 indices, so this finds the first corner of the given quad in its batch.
        return list.vertices[list.indices[list.batches[batch].firstIndex + 6 * quad]].y;
    };
    EXPECT_THAT((std::array{topOf(1, 0), topOf(3, 0), topOf(3, 1)}), ElementsAre(192, 118, 160));
}

TEST_F(TileMapTest, CameraBoundsClampAndCentre) {
    map->camera().setBlockSize(84);
    map->camera().constrain({CellSpan{2, 19}, CellSpan{3, 4}});
    map->camera().placeOn({0, 0});
    // At 84 points a cell, the left bound puts the centre of column 2 at 42. Two rows are 168
    // points, less than the screen's 320, so they are centred: (320 - 168) / 2 + 42 = 118.
    EXPECT_EQ(map->cellToScreen({2, 3}), (Vec2{42, 118}));
    EXPECT_EQ(map->screenToCell({479, 161}), (Cell{7, 4}));
}

TEST_F(TileMapTest, TheCameraGlidesToAClampedTargetZoomsAndFollowsAtAnOffset) {
    Camera& camera = map->camera();
    camera.constrain({.columns = CellSpan{1, 20}});
    camera.moveTo({2, 1}, {.time = 100ms});
    frames(3);
    // The target at x = 63 is clamped to 240, half a screen from the left edge, and 3 of 6 frames
    // lead halfway there from 420.
    EXPECT_NEAR(camera.position().x, (420 + 240) / 2.0, 1e-6);
    camera.zoomTo(2, 100ms);
    frames(3);
    EXPECT_NEAR(camera.scale(), 1.5, 1e-6);
    camera.follow(spriteOn({10, 5}), {0, -42});
    // The offset lifts the view by one cell, so the cell above the sprite is in the centre.
    EXPECT_EQ(map->cellToScreen({10, 4}), platform.screen.centre());
}

TEST_F(TileMapTest, TilesAreDrawnOverTheSeamButNotFromAHiddenLayer) {
    const std::string markers = R"(<layer visible="0"><data encoding="csv">2</data></layer>)";
    files.write("dot.tmx", tmx(1, 1, layer("0") + layer("1") + markers));
    const auto quadsDrawn = [this](bool wraps) {
        const auto dot = root->make<TileMap>(assets, "dot.tmx", TileMapOptions{.wrapsX = wraps});
        // A hidden layer still answers for its properties, though it adds no quads.
        EXPECT_TRUE(dot->has({1, 1}, 3, "solid"));
        return platform.stage.capture(*dot)->vertices.size() / 4;
    };
    EXPECT_EQ(quadsDrawn(false), 1);
    // Five tiles on either side would reach 5.5 * 42 = 231 points from the middle, short of the
    // 240 to the edge.
    EXPECT_EQ(quadsDrawn(true), 13); // The middle one, and six to each edge of the screen.
}

TEST_F(TileMapTest, ASpriteThatOutlivesItsMapIsAPlainOne) {
    const auto sprite = spriteOn({3, 3});
    sprite->moveTo({4, 3}, {.time = 100ms, .onComplete = count});
    // Takes the sprite out of the map, so that removing the map does not remove it too.
    root->insert(sprite);
    map->remove();
    frames(1);
    EXPECT_FALSE(sprite->isMoving());
    // Without a map a cell has no place, so this leaves the sprite where it is.
    sprite->placeOn({9, 9});
    EXPECT_EQ(sprite->localToContent({}), (Vec2{105, 105}));
}

TEST_F(TileMapTest, AFreezeHoldsMovesTintsAndTheCamera) {
    spriteOn({1, 1})->moveTo({2, 1}, {.time = 100ms, .onComplete = count});
    map->camera().moveTo({3, 3}, {.time = 100ms, .onComplete = count});
    map->tintTile({1, 1}, 1, Color::black(), 100ms);
    frames(3);
    map->setFrozen(true);
    frames(20);
    EXPECT_EQ(completions, 0);
    // Three of six frames have run, so the tint is halfway from 1 to 0 and has stayed there
    // through the 20 frozen ones.
    EXPECT_NEAR(map->tintAt({1, 1}, 1).r, 0.5, 1e-6);
    map->setFrozen(false);
    // The three frames that were left complete both moves, so the frozen time did not count
    // towards them.
    frames(3);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace qdl::test
