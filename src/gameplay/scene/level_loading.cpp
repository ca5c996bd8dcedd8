#include "gameplay/scene/level_loading.hpp"

#include "framework/context.hpp"
#include "framework/level_map.hpp"
#include "framework/map_paths.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"
#include "platform/base/error.hpp"
#include "platform/platform.hpp"

namespace qdl {
namespace {

void fallBackToLevelOne(const Context& context) {
    context.GM.mapNext = mapFileName(context.globals.gamemode, 1);
    context.platform.console.print("mapNext not found, replaced to level1: {}", context.GM.mapNext);
}

void describe(const Console& console, const MapData& map) {
    console.print("width {}", map.width);
    console.print("height {}", map.height);
    console.print("tilewidth {}", map.tileSize.x);
    console.print("tileheight {}", map.tileSize.y);
    console.print("tilesets {}", map.tileSets.size());
    console.print("layers {}", map.layers.size());
    console.print("properties {}", map.properties.all().size());
}

} // namespace

Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world) {
    GameModel& GM = context.GM;
    const Console& console = context.platform.console;
    const TileMapOptions options{.wrapsX = world.wrapsX,
                                 .wrapsY = world.wrapsY,
                                 .sortResolution = world.sortResolution,
                                 .tileSetImages = profile.tileSetImages(GM, context.globals.tileSet)};
    const auto load = [&](const std::string& file) {
        return loadFirstMap(context, view, std::array{GM.mapPath + file}, options);
    };

    console.print("GP load TileSet _G.tileSet[1]: {}", context.globals.tileSet.world);
    console.print("mapNext: {}", GM.mapNext);
    const auto room = profile.chosenGame(context).room;
    if (room && !context.platform.assets.exists(GM.mapPath + GM.mapNext))
        fallBackToLevelOne(context);
    auto map = load(room.value_or(GM.mapNext));
    if (!map && !room) {
        fallBackToLevelOne(context);
        map = load(GM.mapNext);
    }
    if (!map)
        throw Error("it has no map");
    describe(console, map->data());
    return map;
}

} // namespace qdl
