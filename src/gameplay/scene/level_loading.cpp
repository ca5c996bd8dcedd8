#include "gameplay/scene/level_loading.hpp"

#include "framework/context.hpp"
#include "framework/map_paths.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"
#include "platform/base/error.hpp"
#include "platform/platform.hpp"

namespace qdl {

Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world) {
    GameModel& GM = context.GM;
    const Console& console = context.platform.console;
    const TileMapOptions options{.wrapsX = world.wrapsX,
                                 .wrapsY = world.wrapsY,
                                 .sortResolution = world.sortResolution,
                                 .tileSetImages = profile.tileSetImages(context.globals.tileSet)};
    const auto load = [&](const std::string& file) {
        return view->make<TileMap>(context.platform.assets, GM.mapPath + file, options);
    };

    console.print("GP load TileSet _G.tileSet[1]: {}", context.globals.tileSet.world);
    console.print("mapNext: {}", GM.mapNext);
    if (GM.isArcadeON)
        return load(GM.arcadeNext);
    try {
        if (context.platform.assets.exists(GM.mapPath + GM.mapNext))
            return load(GM.mapNext);
    } catch (const Error& error) {
        console.line(error.what());
    }
    GM.mapNext = mapFileName(context.globals.gamemode, 1);
    console.print("mapNext not found, replaced to level1: {}", GM.mapNext);
    return load(GM.mapNext);
}

} // namespace qdl
