#include "gameplay/scene/level_loading.hpp"

#include "framework/context.hpp"
#include "framework/maps/level_map.hpp"
#include "framework/maps/map_paths.hpp"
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

Handle<TileMap> loadFile(const Context& context, const Handle<Group>& view, const std::string& file,
                         const TileMapOptions& options) {
    return loadFirstMap(context, view, std::array{context.GM.mapPath + file}, options);
}

Handle<TileMap> loadChosenLevel(const Context& context, const Handle<Group>& view, const TileMapOptions& options) {
    if (auto map = loadFile(context, view, context.GM.mapNext, options))
        return map;
    fallBackToLevelOne(context);
    return loadFile(context, view, context.GM.mapNext, options);
}

/// The level is not loaded, but `GM.mapNext` is not left naming a missing file either.
Handle<TileMap> loadRoom(const Context& context, const Handle<Group>& view, const std::string& room,
                         const TileMapOptions& options) {
    if (!context.platform.assets.exists(context.GM.mapPath + context.GM.mapNext))
        fallBackToLevelOne(context);
    return loadFile(context, view, room, options);
}

} // namespace

Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world) {
    const Console& console = context.platform.console;
    console.print("GP load TileSet _G.tileSet[1]: {}", context.globals.tileSet.world);
    console.print("mapNext: {}", context.GM.mapNext);

    const TileMapOptions options{.wrapsX = world.wrapsX,
                                 .wrapsY = world.wrapsY,
                                 .sortResolution = world.sortResolution,
                                 .tileSetImages = profile.tileSetImages(context.GM, context.globals.tileSet)};
    const auto room = profile.chosenGame(context).room;
    auto map = room ? loadRoom(context, view, *room, options) : loadChosenLevel(context, view, options);
    if (!map)
        throw Error("it has no map");
    describe(console, map->data());
    return map;
}

} // namespace qdl
