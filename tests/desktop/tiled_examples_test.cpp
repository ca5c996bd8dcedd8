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
        if (!fs::exists(examples / "desert.tmx"))
            GTEST_SKIP() << "this system leaves out " << examples;
    }
};

TEST_F(TiledExamplesTest, TheOrthogonalMapsLoad) {
    DrawnPlatform drawn;
    fs::create_directory_symlink(examples, drawn.files.path() / "examples");
    for (const std::string map : {"desert.tmx", "sewers.tmx", "perspective_walls.tmx", "rpg/island.tmx",
                                  "sewer_automap/sewers.tmx", "sewer_automap/rule_001.tmx"})
        EXPECT_NO_THROW(drawn.root->make<TileMap>(drawn.assets, "examples/" + map)) << map;
    EXPECT_EQ(drawn.assets.missing(), std::set<std::string>());
}

TEST_F(TiledExamplesTest, FlippedTilesInSeveralLayersDrawAsTheEditorDrawsThem) {
    DrawnPlatform drawn({1200, 800});
    fs::create_directory_symlink(examples / "rpg", drawn.files.path() / "rpg");
    const fs::path reference = drawn.files.path() / "reference.png";
    const std::string command =
        fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --hide-layer Objects '{}' '{}' 2>/dev/null",
                    (examples / "rpg/island.tmx").string(), reference.string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    const auto map = drawn.root->make<TileMap>(drawn.assets, "rpg/island.tmx");
    ASSERT_TRUE(
        std::ranges::any_of(map->data().layers[0].tiles, [](Tile tile) { return tile.has(Tile::flippedDiagonally); }));
    map->camera().setBlockSize(map->grid().tileSize.x / drawn.platform.screen.pixelScale);
    map->camera().placeAt(drawn.pixels / 2); // A texel a pixel, with the map in the top left corner.

    const Bitmap expected = Bitmap::load(reference);
    ASSERT_EQ(expected.width(), map->grid().levelSize().x);
    EXPECT_EQ(differences(drawn.photograph(), expected), 0);
}

} // namespace
} // namespace qdl::test
