/*
 * Keeps the tally of fails in gpState.curFail: countFail raises it, and checkFails shows it before
 * it ends the game at three.
 */
#include "rules/fails.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"

namespace qdl {

void countFail(Play& play, const std::string& emitter, Vec2 at) {
    ++play.gpState.curFail;
    play.taud.play("buzz1");
    particleStart(play, emitter, "fail1", {.at = at, .detach = true});
}

void checkFails(Play& play) {
    constexpr int Fails = 3; // This many end the game.
    showFails(play);
    if (play.gpState.curFail >= Fails)
        play.endGame();
}

} // namespace qdl
