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

std::string getArea(GameModel& GM, int index, ModeCode mode) {
    return getArea(GM, std::to_string(index), mode);
}

std::string getArea(GameModel& GM, std::string_view area, ModeCode mode) {
    GM.mapPath = GM.pthim;
    GM.mapNext = fmt::format("marea{}{}.tmx", spelling(mode), area);
    return GM.mapPath + GM.mapNext;
}

} // namespace qdl
