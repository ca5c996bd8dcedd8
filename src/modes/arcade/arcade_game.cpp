/*
 * Runs the frame cycle that the prize games share and turns reward rows into effects and queued
 * prizes. Chances and animation go on after the end, while the game's own rule stops. Once no
 * chance is left, the end count runs down to the end of the game.
 */
#include "modes/arcade/arcade_game.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"
#include "modes/sheep_objects.hpp"

namespace qdl {
namespace {

constexpr int releaseCount = 30; ///< The end count at which waiting prizes are released.

} // namespace

// Members initialise in the order of their declaration, so `chances` reads `terms` before `terms_`
// moves it away.
ArcadeGame::ArcadeGame(Play& game, ArcadeTerms terms)
    : play(game), map(game.tileEngine), random(game.random),
      chances(game, terms.startChances.draw(random) + terms.chanceChange, terms.tabChanceIcon),
      terms_(std::move(terms)) {}

void ArcadeGame::update() {
    chances.chanceUpdate();
    animate();
    if (isOver_)
        return;
    rule();
    runEndCount();
}

void ArcadeGame::runEndCount() {
    // A chance won during the count starts it afresh.
    if (chances.areLeft())
        return setEndCount(terms_.endWait);
    if (!isAtRest())
        return;
    if (cntPhase_ == releaseCount)
        releaseWaiting();
    // From 30, where the waiting prizes are released, the game ends 30 frames later if it stays at
    // rest.
    if (--cntPhase_ < 0) {
        isOver_ = true;
        chances.close();
    }
}

int ArcadeGame::prizeFrame(int rwdPtn) const {
    return prizeRow(rwdPtn).special == Special::chance_get ? terms_.tabChanceIcon : rwdPtn;
}

// Without a `source`, a won chance flies from the cell itself.
void ArcadeGame::showReward(int rwdPtn, Cell cell, std::optional<Vec2> source) {
    const Special special = prizeRow(rwdPtn).special;
    const Vec2 at = map.cellToScreen(cell);
    showSpecial(play, special, at);
    if (special == Special::chance_get)
        chances.win(terms_.trChance.draw(random), source.value_or(at));
}

void ArcadeGame::releaseReward(int rwdPtn, Cell cell) {
    showReward(rwdPtn, cell);
    queue({prizeRow(rwdPtn).draw(random), cell});
}

Handle<Actor> ArcadeGame::addTouchTarget(Cell cell) const {
    requireInSight(play, cell);
    return genMapObject(play, kinds::gadget, cell);
}

Handle<Actor> ArcadeGame::addItem(Cell cell, int frame) const {
    return genMapObject(play, kinds::gadget, cell, {.sheet = arcade::itemSheet, .set = frame});
}

} // namespace qdl
