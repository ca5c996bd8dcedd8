/*
 * Ends the play, then rings and activates the time-up text.
 */
#include "rules/time_up.hpp"

#include "gameplay/play.hpp"

namespace qdl {

void announceTimeUp(Play& play) {
    play.endGame();
    play.taud.play("ring");
    play.hudTexts.textTimeUp->activate();
}

} // namespace qdl
