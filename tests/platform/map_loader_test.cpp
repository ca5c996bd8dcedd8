/*
 * Writes small maps as text into the fake files, loads them by name and checks the resulting
 * layers and tile sets, or the error. The map text comes from the helpers in the fixture header,
 * which supply one tile set called ground; anything a test appends after its layer lands in the
 * same map element. Errors are expected to start with the map's own file name, so a bad map can be
 * found from the message alone.
 */
#include "fakes/fake_platform.hpp"
#include "map_fixture.hpp"
#include "platform/base/error.hpp"
#include "platform/tilemap/map_loader.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Tile 1, then tile 2 flipped across.
const std::string zlibLayer = layer("eJxjZGBgYGJgaAAAAJgAhA==", R"(encoding="base64" compression="zlib")");

struct MapLoaderTest : testing::Test, FakePlatform {
    // Each call overwrites the same file and uses a new loader, so no result carries over between
    // the cases of a loop.
    MapData load(const std::string& text) {
        files.write("level.tmx", text);
        return MapLoader(assets).load("level.tmx");
    }
};

TEST_F(MapLoaderTest, EveryEncodingGivesTheSameTiles) {
    // In the CSV form 2147483650 is 2147483648 + 2: the highest bit marks the flip and the rest is
    // the tile id. The loader must split the two, or the id would be far out of range.
    for (const std::string& encoded :
         {layer("1,\n2147483650"), layer("AQAAAAIAAIA=", R"(encoding="base64")"), zlibLayer,
          layer("H4sIAAAAAAACA2NkYGBgYmBoAABclDnuCAAAAA==", R"(encoding="base64" compression="gzip")")}) {
        const std::vector<Tile> tiles = load(tmx(2, 1, encoded)).layers.at(0).tiles;
        EXPECT_EQ(tiles.at(0).id(), 1);
        EXPECT_EQ(tiles.at(1).id(), 2);
        EXPECT_TRUE(tiles.at(1).has(Tile::flippedAcross));
    }
}

TEST_F(MapLoaderTest, AColourKeyIsReadWithOrWithoutItsHash) {
    for (const char* key : {"ff00ff", "#FF00FF"}) {
        const MapData map =
            load(tmx(2, 1,
                     layer("1,2") + fmt::format(R"(<tileset firstgid="9" tilewidth="9" tileheight="9">)"
                                                R"(<image source="a.png" width="9" height="9" trans="{}"/>)"
                                                "</tileset>",
                                                key)));
        // The fixture's own tile set is at index 0, so the appended one is at 1. Both spellings
        // must give the same number, whatever the case of the letters.
        EXPECT_EQ(map.tileSets.at(1).tiles->colorKey, 0xff00ff) << key;
    }
}

TEST_F(MapLoaderTest, ABrokenMapIsRefusedWithItsNameAndTheReason) {
    // The sizes are checked in steps. A width of 2'000'000'000 is refused by itself, and 4096 by
    // 4096, over 16 million tiles, is refused as a product. 2000 by 2000 is within the limits but
    // does not match the data, which holds two tiles; 1 by 1 fails the same way from the other
    // side.
    const std::pair<std::string, const char*> reasonByText[] = {
        {"<map", "at byte"},
        {"<tileset/>", "no <map>"},
        {R"(<map orientation="isometric"/>)", "orthogonal"},
        {tmx(2'000'000'000, 1, zlibLayer), "width"},
        {tmx(4096, 4096, zlibLayer), "too large"},
        {tmx(2000, 2000, zlibLayer), "does not match"},
        {tmx(1, 1, zlibLayer), "does not match"},
        {R"(<map orientation="orthogonal" width="2.5"/>)", "width"},
        {tmx(2, 1, layer("AQAAAAI=", R"(encoding="base64")")), "middle of a tile"},
        {tmx(2, 1, layer("1,200") + R"(<tileset firstgid="200" tilewidth="9" tileheight="9"/>)"), "collection"},
        {tmx(2, 1, R"(<objectgroup><object template="gone.tx"/></objectgroup>)"), "gone.tx"},
        {tmx(2, 1, layer("1")), "1 tiles in place of 2"},
        {tmx(2, 1, layer("1,x")), "no tile id"},
        {tmx(2, 1, layer("", R"(encoding="base64" compression="zstd")")), "zstd"},
        {tmx(2, 1, zlibLayer + R"(<tileset firstgid="200" source="gone.tsx"/>)"), "gone.tsx"},
        {tmx(2, 1,
             zlibLayer + R"(<tileset firstgid="9" tilewidth="9" tileheight="9"><image source="a.png" width="9")"
                         R"( height="9" trans="#red"/></tileset>)"),
         "trans"},
    };
    // Each text must fail with an Error that names both the map and the particular reason, so a
    // case that fails at an earlier check than intended does not pass.
    for (const auto& entry : reasonByText)
        EXPECT_THAT([&] { load(entry.first); },
                    ThrowsMessage<Error>(AllOf(StartsWith("level.tmx: "), HasSubstr(entry.second))));
}

TEST_F(MapLoaderTest, AMapMayNameNoFileOutsideTheAssets) {
    // This file exists, so the refusal of "sub/../../inside.tsx" below is about its path: one step
    // into sub and two steps up ends above the assets. The same rule covers tile sets, images and
    // object templates, and the message quotes the path as the map wrote it.
    files.write("inside.tsx", R"(<tileset name="inside" tilewidth="9" tileheight="9"/>)");
    for (const auto& [named, path] : std::vector<std::pair<std::string, std::string>>{
             {R"(<tileset firstgid="9" source="../../../../etc/passwd"/>)", "../../../../etc/passwd"},
             {R"(<tileset firstgid="9" source="/etc/passwd"/>)", "/etc/passwd"},
             {R"(<tileset firstgid="9" source="sub/../../inside.tsx"/>)", "sub/../../inside.tsx"},
             {R"(<tileset firstgid="9" tilewidth="9" tileheight="9"><image source="../a.png"/></tileset>)", "../a.png"},
             {R"(<objectgroup><object template="../../etc/passwd"/></objectgroup>)", "../../etc/passwd"}})
        EXPECT_THAT([&] { load(tmx(2, 1, layer("1,2") + named)); },
                    ThrowsMessage<Error>(AllOf(StartsWith("level.tmx: "),
                                               HasSubstr(fmt::format(R"("{}" lies outside the assets)", path)))));
    // One step in and one step up stays within the assets, so dots alone are no reason to refuse.
    // No file was written under sub, so the path is resolved without it.
    EXPECT_EQ(load(tmx(2, 1, layer("1,2") + R"(<tileset firstgid="9" source="sub/../inside.tsx"/>)"))
                  .tileSets.at(1)
                  .tiles->name,
              "inside");
}

} // namespace
} // namespace qdl::test
