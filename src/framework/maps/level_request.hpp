#pragma once

#include "core/globals.hpp"
#include "core/play_request.hpp"

#include <optional>

namespace qdl {

struct Context;
struct Family;
struct MenuMode;

/// What the play scene is to play for a level of `mode`: `level` counted over all its themes and `inTheme` within
/// its theme, whose tiles `tileSet` names. A combined level loads the first base map of its mode, which the mode
/// covers with the base map of the level's slot.
PlayRequest levelRequest(const Context& context, const MenuMode& mode, int level, int inTheme,
                         const TileThemes& tileSet);
/// The same among the maps of `family`.
PlayRequest levelRequest(const Family& family, const MenuMode& mode, int level, int inTheme, const TileThemes& tileSet);

/// The level after `played` in the run that the clear overlay's "next" walks through: none after every
/// `nThemeLevels`-th map of a theme, after the last map of the theme, or for a mode that the family does not have.
std::optional<PlayRequest> nextLevelRequest(const Context& context, const PlayRequest& played);

/// An arcade game: `game` in its room `room`, all of whose tiles are those of `theme`.
PlayRequest arcadeRequest(const Context& context, ModeCode game, int room, int theme);

/// Has the play scene play `request` next, and again on a retry, and writes the fields of `GM` and of the hand-over
/// globals that name that level or that room.
void handOver(const Context& context, const PlayRequest& request);

} // namespace qdl
