#include "gameplay/mode.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"

namespace qdl {

void Mode::spawnWolf(Cell cell) {
    genMapObject(play, ObjectKind::fullwolf, cell, {.list = &play.pool.wolf});
}

} // namespace qdl
