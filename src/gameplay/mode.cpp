/*
 * Gives the default result score, read from the game's state when asked.
 */
#include "gameplay/mode.hpp"

#include "gameplay/play.hpp"

namespace qdl {

int Mode::handedOverScore() const {
    return play.gpState.curScore;
}

} // namespace qdl
