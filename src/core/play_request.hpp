#pragma once

#include "core/codes.hpp"
#include "core/globals.hpp"

#include <cstdint>
#include <string>

namespace qdl {

/// A level is one map file, or a base map that its mode fills with areas.
enum class MapKind : std::uint8_t { onepiece, combined };

/// What the play scene is to play. The menu, its random start, the next level of a clear and the arcade build it with
/// the functions of `framework/maps/level_request.hpp`, and a retry or a restart plays the same again. Numbers count
/// from 1.
struct PlayRequest {
    ModeCode mode = ModeCode::Ydov; ///< a mode of the family, or an arcade game
    int level = 1;                  ///< within the mode, over all its themes; the room of an arcade game
    int theme = 1;
    int levelInTheme = 1; ///< which picks the areas and the base map of a combined level
    std::string map;      ///< the path of the map that the scene loads
    TileThemes tileSet;
    MapKind mapType = MapKind::onepiece; ///< a combined level is put together afresh by the menu on a retry
    bool isRoom = false;                 ///< an arcade room: no other map stands in for a missing one

    bool operator==(const PlayRequest&) const = default;
};

} // namespace qdl
