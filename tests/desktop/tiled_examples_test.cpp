/*
 * Loads the example maps that come with the Tiled editor and holds the result against what the
 * editor makes of them. Each test puts the examples into the asset folder of a drawn platform,
 * through links or unpacked copies, and builds a `TileMap` from there. One test compares a
 * photograph pixel by pixel with the picture from Tiled's own rasterizer.
 */
#include "drawn_platform.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qdl::test {
namespace {

namespace fs = std::filesystem;

const fs::path examples = "/usr/share/doc/tiled/examples";

/// The example maps of Debian's package `tiled`, and its own renderer as the judge.
struct TiledExamplesTest : testing::Test {
    void SetUp() override {
        // A failed assertion in SetUp() keeps the test's body from running.
        ASSERT_TRUE(fs::exists(examples / "desert.tmx"))
            << examples << " is left out; remove the package tiled, and ./check installs it whole";
    }

    /// Makes the examples assets of `drawn`, with the larger files, which the package compresses, unpacked.
    static void unpackInto(const DrawnPlatform& drawn) {
        // The copy consists of symbolic links, so the installed package stays untouched and
        // unpacked files are written beside the links. `%.gz` strips the ending, and the doubled
        // braces are how fmt writes single ones. `|| exit` passes a failure of gzip on to the
        // caller.
        const std::string command =
            fmt::format("cp -rs '{0}' '{1}' && cd '{1}/examples' && for file in $(find . -name '*.t?x.gz'); do "
                        "gzip -dc <$file >${{file%.gz}} || exit; done",
                        examples.string(), drawn.files.path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(TiledExamplesTest, EveryOrthogonalMapLoads) {
    DrawnPlatform drawn;
    unpackInto(drawn);
    int loaded = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(drawn.files.path() / "examples")) {
        // Assets are named by their path within `files`, not by the full path.
        const std::string map = file.lexically_relative(drawn.files.path());
        if (file.extension() == ".tmx" && drawn.assets.read(map).find("\"orthogonal\"") != std::string::npos) {
            EXPECT_NO_THROW(drawn.root->make<TileMap>(drawn.assets, map)) << map;
            ++loaded;
        }
    }
    // Without this, a search that found no map would pass.
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(drawn.assets.missing(), std::set<std::string>());
}

TEST_F(TiledExamplesTest, AnObjectTakesFromItsTemplateWhatItDoesNotSet) {
    DrawnPlatform drawn;
    unpackInto(drawn);
    const auto map = drawn.root->make<TileMap>(drawn.assets, "examples/sticker-knight/map/sandbox.tmx");
    const auto& objects = std::ranges::find(map->data().layers, "game", &MapLayer::name)->objects;
    const auto block = std::ranges::find(objects, "block", &MapObject::name);
    ASSERT_NE(block, objects.end());
    // The object's y of 571 is its bottom edge, as Tiled places tile objects by their lower left
    // corner; the box therefore reaches up by 96.
    EXPECT_EQ(block->box, (Rect{594, 571 - 96, 594 + 96, 571}));
    EXPECT_EQ(block->properties.text("bodyType"), "dynamic");
}

TEST_F(TiledExamplesTest, FlippedTilesInSeveralLayersDrawAsTheEditorDrawsThem) {
    DrawnPlatform drawn({1200, 800});
    fs::create_directory_symlink(examples / "rpg", drawn.files.path() / "rpg");
    const fs::path reference = drawn.files.path() / "reference.png";
    // The offscreen platform lets the Qt program run without a display.
    const std::string command =
        fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --hide-layer Objects '{}' '{}' 2>/dev/null",
                    (examples / "rpg/island.tmx").string(), reference.string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    const auto map = drawn.root->make<TileMap>(drawn.assets, "rpg/island.tmx");
    // Makes sure that the map does contain a diagonal flip; otherwise the comparison would prove
    // less than its name says.
    ASSERT_TRUE(
        std::ranges::any_of(map->data().layers[0].tiles, [](Tile tile) { return tile.has(Tile::flippedDiagonally); }));
    map->camera().setBlockSize(map->grid().tileSize.x / drawn.platform.screen.pixelScale);
    map->camera().placeAt(drawn.pixels / 2); // A texel a pixel, with the map in the top left corner.

    const Bitmap expected = Bitmap::load(reference);
    // `differences()` looks only at the area that both pictures share, so a reference of the wrong
    // width has to be caught first.
    ASSERT_EQ(expected.width(), map->grid().levelSize().x);
    EXPECT_EQ(differences(drawn.photograph(), expected), 0);
}

} // namespace
} // namespace qdl::test
