#include "framework/maps/map_paths.hpp"

#include "core/family.hpp"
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
    const Family& family = familyOf(master);
    if (!family.playsTileMaps)
        return;
    GameModel& GM = context.GM;
    GM.mapPath = family.imageFolder;
    GM.mapNext = mapFileName(mode, family.combinesMaps && mapType == MapKind::combined ? GM.indexBaseMap : GM.indexMap);
    if (family.hasArcade) {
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
