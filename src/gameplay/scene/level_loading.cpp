#include "gameplay/scene/level_loading.hpp"

#include "framework/context.hpp"
#include "framework/level_map.hpp"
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
                                 .tileSetImages = profile.tileSetImages(GM, context.globals.tileSet)};
    const auto load = [&](const std::string& file) {
        return loadFirstMap(context, view, std::array{GM.mapPath + file}, options);
    };

    console.print("GP load TileSet _G.tileSet[1]: {}", context.globals.tileSet.world);
    console.print("mapNext: {}", GM.mapNext);
    const auto room = profile.chosenGame(context).room;
    auto map = load(room.value_or(GM.mapNext));
    if (!map && !room) {
        GM.mapNext = mapFileName(context.globals.gamemode, 1);
        console.print("mapNext not found, replaced to level1: {}", GM.mapNext);
        map = load(GM.mapNext);
    }
    if (!map)
        throw Error("it has no map");
    return map;
}

} // namespace qdl
