#pragma once

#include "core/codes.hpp"
#include "core/gm/run_state.hpp"

#include <string>

namespace qdl {

struct Context;
struct Family;
struct GameModel;

/// The file name of a level map or an arcade room, such as "mapYdov3.tmx".
std::string mapFileName(ModeCode mode, int number);

/// Which map of its theme a level loads: `inTheme`, or for a combined level of a family that combines maps, the base
/// map `baseMap`.
int levelMapNumber(const Family& family, MapKind mapType, int inTheme, int baseMap);

/// Sets `mapPath`, `mapNext` and `arcadeNext` for the level that the index fields of `GM` name.
void setMap(const Context& context, AppCode master, ModeCode mode, MapKind mapType);

/// The path of the map `number` of `mode` in the folder of the map that `request` names.
std::string mapBeside(const PlayRequest& request, ModeCode mode, int number);

/// The path of one of a mode's map areas.
std::string getArea(const GameModel& GM, int index, ModeCode mode);
/// The same for an area with a name, such as "Goal".
std::string getArea(const GameModel& GM, std::string_view area, ModeCode mode);

} // namespace qdl
