#include "framework/maps/map_paths.hpp"

#include "framework/context.hpp"

#include <fmt/format.h>

namespace qdl {

std::string mapFileName(ModeCode mode, int number) {
    return fmt::format("map{}{}.tmx", spelling(mode), number);
}

void setMap(const Context& context, AppCode master, ModeCode mode, MapKind mapType) {
    const Console& console = context.platform.console;
    console.line("check setMap");
    console.print("gmaster: {}", spelling(master));
    if (master != AppCode::YRBlia && master != AppCode::TVNxor)
        return;
    GameModel& GM = context.GM;
    const bool isSheep = master == AppCode::YRBlia;
    GM.mapPath = fmt::format("_img{}/", spelling(master));
    GM.mapNext = mapFileName(mode, isSheep && mapType == MapKind::combined ? GM.indexBaseMap : GM.indexMap);
    if (isSheep) {
        GM.LevelMapType = mapType;
        GM.arcadeNext = mapFileName(GM.ArcadeMode, GM.indexArcadeMap);
    } else {
        console.line("check TVN");
    }
}

PlayRequest levelRequest(const Context& context, ModeCode mode) {
    const GameModel& GM = context.GM;
    const TileThemes& tileSet = context.globals.tileSet;
    return {.mode = mode,
            .level = GM.indexLevel,
            .theme = tileSet.world,
            .levelInTheme = GM.indexMap,
            .map = GM.mapPath + GM.mapNext,
            .tileSet = tileSet};
}

std::string getArea(const GameModel& GM, int index, ModeCode mode) {
    return getArea(GM, std::to_string(index), mode);
}

std::string getArea(const GameModel& GM, std::string_view area, ModeCode mode) {
    return fmt::format("{}marea{}{}.tmx", GM.pthim, spelling(mode), area);
}

} // namespace qdl
