#pragma once

#include "core/globals.hpp"
#include "core/play_request.hpp"

namespace qdl {

struct Context;
struct MenuMode;

/// What the play scene is to play for a level of `mode`: `level` counted over all its themes and `inTheme` within
/// its theme, whose tiles `tileSet` names. A combined level starts from the base map that `GM.indexBaseMap` names.
PlayRequest levelRequest(const Context& context, const MenuMode& mode, int level, int inTheme,
                         const TileThemes& tileSet);

/// Has the play scene play `request`, a level of `mode`, next and again on a retry, and writes the fields of `GM` and
/// of the hand-over globals that name that level.
void handOver(const Context& context, const MenuMode& mode, const PlayRequest& request);

} // namespace qdl
