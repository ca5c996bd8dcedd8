#pragma once

#include "core/codes.hpp"
#include "core/globals.hpp"

#include <string>

namespace qdl {

/// What the play scene is to play. The menu, its random start and the arcade build it alike, and a retry or a
/// restart plays the same again. Numbers count from 1.
struct PlayRequest {
    ModeCode mode = ModeCode::Ydov; ///< a mode of the family, or an arcade game
    int level = 1;                  ///< within the mode, over all its themes; the room of an arcade game
    int theme = 1;
    int levelInTheme = 1; ///< which picks the areas and the base map of a combined level
    std::string map;      ///< the path of the map that the scene loads
    TileThemes tileSet;
    bool isRoom = false; ///< an arcade room: no other map stands in for a missing one

    bool operator==(const PlayRequest&) const = default;
};

} // namespace qdl
