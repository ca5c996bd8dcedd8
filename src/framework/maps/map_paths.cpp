/*
 * Builds the file names and paths of maps, and lets setMap store those of the current level in GM.
 * Levels and rooms share one naming scheme, in which levelMapNumber decides the number for a
 * level.
 */
#include "framework/maps/map_paths.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace qdl {

std::string mapFileName(ModeCode mode, int number) {
    return fmt::format("map{}{}.tmx", spelling(mode), number);
}

int levelMapNumber(const Family& family, MapKind mapType, int inTheme, int baseMap) {
    // For slot 7 with base map 1, a combined level gives 1 if the family combines maps; otherwise
    // the result is 7.
    return family.combinesMaps && mapType == MapKind::combined ? baseMap : inTheme;
}

void setMap(const Context& context, AppCode master, ModeCode mode, MapKind mapType) {
    const Console& console = context.platform.console;
    console.line("check setMap");
    console.print("gmaster: {}", spelling(master));
    const Family& family = familyOf(master);
    // Without tile maps, GM's map fields keep their values.
    if (!family.playsTileMaps)
        return;
    GameModel& GM = context.GM;
    GM.mapPath = family.imageFolder;
    GM.mapNext = mapFileName(mode, levelMapNumber(family, mapType, GM.indexMap, GM.indexBaseMap));
    // Only families with arcade games get these two fields; the room's name comes from the arcade
    // fields of GM, not from the mode passed in.
    if (!family.arcade.empty()) {
        GM.LevelMapType = mapType;
        GM.arcadeNext = mapFileName(GM.ArcadeMode, GM.indexArcadeMap);
    }
    if (!family.mapChoiceLine.empty())
        console.line(family.mapChoiceLine);
}

std::string mapBeside(const PlayRequest& request, ModeCode mode, int number) {
    // Swaps only the last part of the path, so the folder of the request's map is kept.
    return std::filesystem::path(request.map).replace_filename(mapFileName(mode, number)).string();
}

std::string getArea(const GameModel& GM, int index, ModeCode mode) {
    return getArea(GM, std::to_string(index), mode);
}

std::string getArea(const GameModel& GM, std::string_view area, ModeCode mode) {
    return fmt::format("{}marea{}{}.tmx", GM.pthim, spelling(mode), area);
}

} // namespace qdl
