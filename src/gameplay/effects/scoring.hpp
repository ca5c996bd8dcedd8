#pragma once

namespace qdl {

class Actor;
class Play;

/// By the mode's chances a token, or else a coin, pops out of `actor`. The game-over screen pays them out.
void rewardCheck(Play& play, const Actor& actor);

/// Lengthens the combo by one.
void comboStep(Play& play);
/// Lets the combo text fade, and ends the combo.
void comboDone(Play& play);
/// Ends the combo and sends its bonus on its way to the score.
void comboEnd(Play& play);
/// One frame of a running combo: its texts keep above the player, and it ends when it has been idle too long.
void comboUpdate(Play& play);

} // namespace qdl
