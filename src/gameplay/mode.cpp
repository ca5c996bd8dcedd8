#include "gameplay/mode.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"

namespace qdl {

void Mode::spawnWolf(Cell cell) {
    genMapObject(play, ObjectKind::fullwolf, cell, {.list = &play.pool.wolf});
}

int Mode::handedOverScore() const {
    return play.gpState.curScore;
}

} // namespace qdl
