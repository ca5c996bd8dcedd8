#include "framework/maps/level_request.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/maps/map_paths.hpp"

namespace qdl {

PlayRequest levelRequest(const Context& context, const MenuMode& mode, int level, int inTheme,
                         const TileThemes& tileSet) {
    const Family& family = context.build.family();
    const int map = levelMapNumber(family, mode.tModeMapType, inTheme, context.GM.indexBaseMap);
    return {.mode = mode.code,
            .level = level,
            .theme = tileSet.world,
            .levelInTheme = inTheme,
            .map = family.playsTileMaps ? std::string(family.imageFolder) + mapFileName(mode.code, map) : "",
            .tileSet = tileSet};
}

void handOver(const Context& context, const MenuMode& mode, const PlayRequest& request) {
    GameModel& GM = context.GM;
    context.globals.tileSet = request.tileSet;
    GM.indexLevel = request.level;
    GM.indexMap = request.levelInTheme;
    GM.indexTheme = request.theme;
    GM.MapType = mode.tModeMapType;
    setMap(context, context.build.APP_MASTER, mode.code, GM.MapType);
    GM.playRequest = request;
}

} // namespace qdl
