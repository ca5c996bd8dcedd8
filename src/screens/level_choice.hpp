#pragma once

namespace qdl {

struct Context;
struct MenuMode;

/// Asks the play scene for this level, counted over all the mode's themes: its theme picks the tile sheets, and its
/// place in the theme the map.
void chooseLevel(const Context& context, int level, const MenuMode& mode);

/// Leaves the menu for the game that `chooseLevel` asked for; with the debug switch `GameOverScene`, for its result.
void gotoGame(const Context& context);

/// Both: starts the level.
void setLevel(const Context& context, int level, const MenuMode& mode);

} // namespace qdl
