#include "monkey/platformer/surface_probe.hpp"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace qdl::platformer {
namespace {

constexpr double tile = 32;
constexpr Grid wrapping{.width = 8, .height = 8, .tileSize = {tile, tile}, .wrapsX = true, .wrapsY = true};

/// The surface layers of a small map: texts by cell and layer.
struct Tiles {
    std::map<std::pair<Cell, int>, std::map<std::string, std::string, std::less<>>> cells;
    mutable std::vector<Cell> reads; ///< the cells asked for, in order

    void put(Cell cell, std::string surfaces, std::string data, int layer = 3) {
        cells[{cell, layer}] = {{"surfaces", std::move(surfaces)}, {"surfaceData", std::move(data)}};
    }
    void level(Cell cell, int height, int layer = 3) {
        const std::string h = std::to_string(height);
        put(cell, "[[1,4]]", "[[" + h + "," + h + "," + h + "," + h + "," + h + "]]", layer);
    }

    SurfaceProbe probe(const Grid& grid = wrapping) const {
        return {grid, [this](Cell cell, int layer, std::string_view key) -> std::optional<std::string_view> {
                    reads.push_back(cell);
                    const auto found = cells.find({cell, layer});
                    if (found == cells.end())
                        return std::nullopt;
                    const auto value = found->second.find(key);
                    return value == found->second.end() ? std::nullopt : std::optional<std::string_view>(value->second);
                }};
    }
};

/// Feet moved as the play scene moves them: speeds, then the probe at the feet's next place, then its corrections.
struct Walker {
    Vec2 feet;
    Runner runner;
    Motion motion = Motion::at(1);

    Footing frame(SurfaceProbe& probe) {
        steer(runner, motion);
        const Footing footing = probe.check(feet + Vec2{runner.velX, runner.velY}, runner);
        feet = feet + Vec2{runner.velX, verticalMove(footing, runner)};
        return footing;
    }
};

TEST(Surfaces, ATileWithoutWellFormedListsHasNone) {
    struct Case {
        const char* surfaces;
        const char* data;
        std::size_t count;
    };
    for (const auto& [surfaces, data, count] : std::initializer_list<Case>{
             {"[[1,4]]", "[[6,6,6,6,6]]", 1},
             {"[[1,2],[3,4]]", "[[6,6,6],[20,20,20]]", 2},
             {"[[1,4]]", "[[6,6,6,6]]", 0},          // one height short
             {"[[1,2],[3,4]]", "[[6,6,6],[20]]", 1}, // the short one alone is dropped
             {"[[1,4]", "[[6,6,6,6,6]]", 0},         // not JSON
             {"[[1,4]]", "{\"a\":1}", 0},            // not a list
             {"[[4,1]]", "[[6,6,6,6,6]]", 0},        // backwards
             {"[[1,4]]", "[[6,6,\"x\",6,6]]", 0},    // not a number
             {"[[0,3]]", "[[6,6,6,6,6]]", 0},        // segments count from 1
         })
        EXPECT_EQ(readSurfaces(surfaces, data).size(), count) << surfaces << " " << data;
    EXPECT_THAT(readSurfaces(std::nullopt, "[[6,6,6,6,6]]"), testing::IsEmpty());
    EXPECT_THAT(readSurfaces("[[1,4]]", std::nullopt), testing::IsEmpty());
}

/// A level surface 14 points down in cell (3, 3); the probe is where the feet would be after this frame.
TEST(SurfaceProbe, FallingFeetLandOnASurfaceOnlyFromAbove) {
    struct Case {
        const char* name;
        double before; ///< local y of the feet at the start of the frame
        double velY;
        std::optional<double> correction;
    };
    const double surface = 14;
    for (const auto& [name, before, velY, correction] : std::initializer_list<Case>{
             {"passes it this frame", 10, 6, 4},
             {"ended the last frame exactly on it", surface, 3, 0},
             {"ends this frame exactly on it, and lands next", surface - 3, 3, std::nullopt},
             {"is still above it", 2, 6, std::nullopt},
             {"rises through it from below", 20, -8, std::nullopt},
             {"came from the cell above, and passes it", -2, 18, 16},
         }) {
        Tiles tiles;
        tiles.level({3, 3}, static_cast<int>(surface));
        auto probe = tiles.probe();
        Runner runner{.velY = velY, .isJumping = true};
        const Vec2 point{2 * tile + 12, 2 * tile + before + velY};
        const Footing footing = probe.check(point, runner);
        EXPECT_EQ(footing.groundCorrection, correction) << name;
        EXPECT_EQ(runner.isGrounded, correction.has_value()) << name;
        EXPECT_EQ(runner.isJumping, !correction) << name;
    }
}

/// Landing and following are one or the other: a landing that the following step overwrote would leave the feet a
/// frame's fall above the surface, and the runner would bounce.
TEST(SurfaceProbe, AFallFromRestOnToASurfaceEndsWithTheFeetOnIt) {
    for (const double drop : {10.0, 54.0, 80.0}) {
        Tiles tiles;
        tiles.level({2, 4}, 14);
        auto probe = tiles.probe();
        Walker walker{.feet = {40, 3 * tile + 14 - drop}};
        for (int frame = 0; frame < 60 && !walker.runner.isGrounded; ++frame)
            walker.frame(probe);
        ASSERT_TRUE(walker.runner.isGrounded) << drop;
        EXPECT_DOUBLE_EQ(walker.feet.y, 3 * tile + 14) << drop;
        walker.frame(probe);
        EXPECT_DOUBLE_EQ(walker.feet.y, 3 * tile + 14) << drop << ": it bounced";
    }
}

TEST(SurfaceProbe, TheLookUpWrapsAtEveryEdgeOfTheMap) {
    Tiles tiles;
    tiles.level({8, 8}, 10);
    auto probe = tiles.probe();
    Runner runner{.velY = 4};
    // At x = 0 the probe's cell is column 0, and above row 1 lies row 0: both are the far edge.
    const Footing footing = probe.check({0, -tile + 12}, runner);
    EXPECT_EQ(footing.groundCorrection, 2);
    for (const Cell cell : tiles.reads)
        EXPECT_TRUE(cell.x >= 1 && cell.x <= 8 && cell.y >= 1 && cell.y <= 8) << cell.x << "," << cell.y;
}

TEST(SurfaceProbe, ARunnerOnASlopeLeansWithIt) {
    struct Case {
        const char* data;
        double slope;
    };
    for (const auto& [data, slope] :
         std::initializer_list<Case>{{"[[6,14,14,14,14]]", 45}, {"[[14,6,6,6,6]]", -45}, {"[[10,10,10,10,10]]", 0}}) {
        Tiles tiles;
        tiles.put({1, 2}, "[[1,4]]", data);
        auto probe = tiles.probe();
        Runner runner{.isGrounded = true};
        const Footing footing = probe.check({4, tile + 10}, runner);
        EXPECT_DOUBLE_EQ(footing.slope.value_or(99), slope) << data;
        EXPECT_TRUE(runner.isGrounded);
    }
}

TEST(SurfaceProbe, AWalkOffTheLastSegmentClimbsOnToASurfaceUpARow) {
    Tiles tiles;
    tiles.level({1, 3}, 6);
    tiles.level({2, 2}, 22); // a step of 16 points; the cell under it bears nothing
    auto probe = tiles.probe();
    Walker walker{.feet = {20, 2 * tile + 6}, .runner = {.velX = 3, .isGrounded = true}};
    bool hasStepped = false;
    for (int frame = 0; frame < 12; ++frame)
        hasStepped = walker.frame(probe).stepHeight.has_value() || hasStepped;
    EXPECT_TRUE(hasStepped);
    EXPECT_TRUE(walker.runner.isGrounded);
    EXPECT_DOUBLE_EQ(walker.feet.y, tile + 22);
}

TEST(SurfaceProbe, AJumpRisesAbout106PointsAndLands44FramesLater) {
    Tiles tiles;
    for (int x = 1; x <= 8; ++x)
        tiles.level({x, 5}, 6);
    auto probe = tiles.probe();
    Walker walker{.feet = {40, 4 * tile + 6}, .runner = {.isGrounded = true}};
    walker.frame(probe);
    jump(walker.runner, walker.motion);
    jump(walker.runner, walker.motion);
    double highest = walker.feet.y;
    int frames = 0;
    while (!walker.runner.isGrounded && frames < 100) {
        if (frames > 0)
            jump(walker.runner, walker.motion); // does nothing in the air
        walker.frame(probe);
        highest = std::min(highest, walker.feet.y);
        ++frames;
    }
    EXPECT_NEAR(4 * tile + 6 - highest, 106, 2);
    EXPECT_NEAR(frames, 44, 1);
    EXPECT_DOUBLE_EQ(walker.feet.y, 4 * tile + 6);
}

TEST(SurfaceProbe, AJumpUpThroughAPlankLandsOnItOnTheWayDown) {
    Tiles tiles;
    tiles.level({2, 5}, 6);
    tiles.level({2, 3}, 20, 4);
    auto probe = tiles.probe();
    Walker walker{.feet = {40, 4 * tile + 6}, .runner = {.isGrounded = true}};
    walker.frame(probe);
    jump(walker.runner, walker.motion);
    while (!walker.runner.isGrounded)
        walker.frame(probe);
    EXPECT_DOUBLE_EQ(walker.feet.y, 2 * tile + 20);
}

} // namespace
} // namespace qdl::platformer
