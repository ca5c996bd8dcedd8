/*
 * Describes what the play scene is to play as a PlayRequest, and puts it in force. levelRequest
 * and arcadeRequest build one for a level or a room, and nextLevelRequest derives the following
 * level from the one played. None of these changes any state; handOver does, writing the request
 * into GM and the globals, with separate helpers for rooms and levels.
 */
#include "framework/maps/level_request.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/maps/map_paths.hpp"

namespace qdl {
namespace {

/// A combined level loads base map 1; its mode lays the base map of its slot over it when the level starts.
constexpr int firstBaseMap = 1;

// A family without tile maps gets an empty path.
std::string mapPath(const Family& family, ModeCode mode, int number) {
    return family.playsTileMaps ? std::string(family.imageFolder) + mapFileName(mode, number) : "";
}

/// A run of next levels ends after every `nThemeLevels`-th map, and at the last map of the theme.
bool endsTheRun(const MenuMode& mode, int inTheme) {
    // With nThemeLevels 5 and 12 levels shown, runs end at 5, 10 and 12. A value of 0 or less ends
    // the run after each level, and is tested first so that the remainder never divides by zero.
    const bool isLastOfTheme = inTheme >= mode.tLevelLayout.shownPerTheme();
    return mode.nThemeLevels <= 0 || inTheme % mode.nThemeLevels == 0 || isLastOfTheme;
}

void handOverRoom(const Context& context, const PlayRequest& request) {
    GameModel& GM = context.GM;
    GM.isArcadeON = true;
    GM.ArcadeMode = request.mode;
    GM.ArcadeTheme = request.theme;
    GM.indexArcadeMap = request.level;
    GM.arcadeNext = mapFileName(request.mode, request.level);
    // The mode in the globals becomes Arcade; which game is played in the room stands in
    // GM.ArcadeMode.
    context.globals.gamemode = ModeCode::Arcade;
}

void handOverLevel(const Context& context, const PlayRequest& request) {
    GameModel& GM = context.GM;
    GM.indexLevel = request.level;
    GM.indexMap = request.levelInTheme;
    GM.indexBaseMap = firstBaseMap;
    GM.indexTheme = request.theme;
    GM.MapType = request.mapType;
    // Comes last because setMap builds the map's name from GM.indexMap and GM.indexBaseMap, which
    // have to name the new level by then.
    setMap(context, context.build.APP_MASTER, request.mode, request.mapType);
}

} // namespace

PlayRequest levelRequest(const Context& context, const MenuMode& mode, int level, int inTheme,
                         const TileThemes& tileSet) {
    return levelRequest(context.build.family(), mode, level, inTheme, tileSet);
}

PlayRequest levelRequest(const Family& family, const MenuMode& mode, int level, int inTheme,
                         const TileThemes& tileSet) {
    return {.mode = mode.code,
            .level = level,
            .theme = tileSet.world,
            .levelInTheme = inTheme,
            .map = mapPath(family, mode.code, levelMapNumber(family, mode.tModeMapType, inTheme, firstBaseMap)),
            .tileSet = tileSet,
            .mapType = mode.tModeMapType};
}

std::optional<PlayRequest> nextLevelRequest(const Context& context, const PlayRequest& played) {
    const MenuMode* mode = context.build.family().findMode(played.mode);
    if (!mode || played.isRoom || endsTheRun(*mode, played.levelInTheme))
        return std::nullopt;
    // Both counts rise together and the tiles stay the same, since a run never crosses into
    // another theme.
    return levelRequest(context, *mode, played.level + 1, played.levelInTheme + 1, played.tileSet);
}

PlayRequest arcadeRequest(const Context& context, ModeCode game, int room, int theme) {
    return {.mode = game,
            .level = room,
            .theme = theme,
            .levelInTheme = room,
            .map = mapPath(context.build.family(), game, room),
            .tileSet = {theme, theme, theme},
            .isRoom = true};
}

void handOver(const Context& context, const PlayRequest& request) {
    context.globals.tileSet = request.tileSet;
    (request.isRoom ? handOverRoom : handOverLevel)(context, request);
    context.GM.playRequest = request;
}

} // namespace qdl
