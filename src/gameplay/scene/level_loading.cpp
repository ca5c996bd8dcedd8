/*
 * Loads the map that a play request names, and settles how it wraps. The request is tried first; a
 * level that fails is replaced by the first of its mode, while a room has no substitute. Both
 * failures reach `loadLevel` as an empty handle, which it turns into an Error. The request is
 * changed in place, so whoever reads it must do so after the load.
 */
#include "gameplay/scene/level_loading.hpp"

#include "framework/context.hpp"
#include "framework/maps/level_map.hpp"
#include "framework/maps/map_paths.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"
#include "platform/base/error.hpp"
#include "platform/platform.hpp"

#include <filesystem>

namespace qdl {
namespace {

/// A retry, too, then plays the first level.
void fallBackToLevelOne(const Context& context, PlayRequest& request) {
    request.map = mapBeside(request, request.mode, 1);
    context.platform.console.print("mapNext not found, replaced to level1: {}",
                                   std::filesystem::path(request.map).filename().string());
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

Handle<TileMap> loadFile(const Context& context, const Handle<Group>& view, const std::string& path,
                         const TileMapOptions& options) {
    return loadFirstMap(context, view, std::array{path}, options);
}

Handle<TileMap> loadChosenLevel(const Context& context, const Handle<Group>& view, PlayRequest& request,
                                const TileMapOptions& options) {
    // A room returns here even with an empty handle, since level one of the mode would be no
    // replacement for it.
    if (auto map = loadFile(context, view, request.map, options); map || request.isRoom)
        return map;
    fallBackToLevelOne(context, request);
    // May be empty again; the caller checks.
    return loadFile(context, view, request.map, options);
}

} // namespace

Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world, PlayRequest& request) {
    const Console& console = context.platform.console;
    // Printed before the load, so that the console names the file even if the load throws.
    console.print("GP load TileSet _G.tileSet[1]: {}", request.tileSet.world);
    console.print("mapNext: {}", std::filesystem::path(request.map).filename().string());

    const TileMapOptions options{.wrapsX = world.wrapsX,
                                 .wrapsY = world.wrapsY,
                                 .sortResolution = world.sortResolution,
                                 .tileSetImages = profile.tileSetImages(context.GM, request.tileSet)};
    auto map = loadChosenLevel(context, view, request, options);
    if (!map)
        throw Error("it has no map");
    // Waits for the load, as the properties come with the map. A map can add wrapping but not take
    // it away: with `wrapsX` false and a `wrapX` property it wraps across, and with `wrapsX` true
    // it does so whatever the map has.
    if (world.wrapsByMap)
        map->setWraps(world.wrapsX || map->properties().has("wrapX"), world.wrapsY || map->properties().has("wrapY"));
    describe(console, map->data());
    return map;
}

} // namespace qdl
