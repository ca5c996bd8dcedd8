#pragma once

namespace qdl {

struct Context;

/// Draws the game, the theme and the room that the arcade button will lead to.
void drawNextArcadeGame(const Context& context);

/// Asks the play scene for that game, in that room.
void chooseArcadeGame(const Context& context);

/// Pays for that game and goes there. With too few tokens there is only a thud, and it returns false.
bool enterArcade(const Context& context);

} // namespace qdl
