/*
 * Runs a game in which taps crack boards until they break and give up their prizes. The
 * constructor fills pBoard_, which does not grow after that. A tap goes through press to strike,
 * and the crack that breaks the board leads to breakByHand, which spends the chance, reveals the
 * prize and then lets breakBombed break the boards that bombs have marked. The crack level decides
 * throughout whether a board is whole, and rule forfeits the chances when no board is left to keep
 * the game going.
 */
#include "modes/arcade/boards/paw_board.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"

#include <algorithm>

namespace qdl {
namespace {

using namespace arcade;

} // namespace

Cell PawBoard::Board::cell() const {
    return sprite->cell();
}

// Unless the board is hidden and whole, the crack level must be at least 1: level 1 gives tIDCrack
// itself, level 3 gives tIDCrack + 2.
int PawBoard::Board::crackTile() const {
    return isHiding && isWhole() ? tiles::empty : tIDCrack + crack - 1;
}

PawBoard::PawBoard(Play& game, BoardTuning tuning) : ArcadeGame(game, tuning.terms), tuning_(std::move(tuning)) {
    for (const Cell cell : requireTiles(map, {.property = "brdtype", .layer = gadgetLayer}))
        requireInSight(play, cell);
    const auto hidingCells = findTiles(map, {"brdtype", "hiding_random", gadgetLayer});
    for (const Cell cell : chooseCells(map, random, "brdtype", tuning_.stocking))
        addMarkedBoard(cell);
    for (const Cell cell : hidingCells) {
        map.setTile(cell, gadgetLayer, tiles::empty);
        if (random.chance(tuning_.hidingCellRate)) {
            addBoard(cell).isHiding = true;
            map.setTile(cell, overlayLayer, tiles::empty);
        }
    }
}

// The returned reference holds until the next board is added, since the vector may then move its
// elements.
PawBoard::Board& PawBoard::addBoard(Cell cell) {
    const int type = tuning_.types.draw(random);
    return pBoard_.emplace_back(Board{.sprite = addTouchTarget(cell),
                                      .ptn = type,
                                      .rwdPtn = tuning_.prizesOfType[type].draw(random),
                                      .crack = tuning_.startCrack.draw(random)});
}

void PawBoard::addMarkedBoard(Cell cell) {
    Board& board = addBoard(cell);
    board.isHiding = random.chance(tuning_.hidingRate);
    map.setTile(cell, gadgetLayer, board.isHiding ? tiles::empty : firstBoardTile + board.ptn - 1);
    if (board.isHiding || board.crack > 0)
        map.setTile(cell, overlayLayer, board.crackTile());
}

void PawBoard::press(const Actor& gadget) {
    for (Board& board : pBoard_)
        if (&gadget == &*board.sprite && board.isWhole() && chances.areLeft())
            strike(board);
}

void PawBoard::strike(Board& board) {
    play.taud.play("score");
    showPuff(play, {"E20", debrisOf(board.ptn), 2}, play.onScreen(*board.sprite));
    if (!random.chance(tuning_.rBoardCrack))
        return;
    ++board.crack;
    showCrack(board);
    if (!board.isWhole())
        breakByHand(board);
}

void PawBoard::breakByHand(Board& board) {
    const Vec2 at = play.onScreen(*board.sprite);
    showPuff(play, {"E20", debrisOf(board.ptn), 15}, at);
    play.taud.playAny("impact", 2);
    chances.spend();
    chances.showSpent(at, {.endScale = 1.2});
    if (prizeRow(board.rwdPtn).special == Special::bomb_get)
        showExplosion(play, "E20", at);
    // Comes before breakBombed because a bomb behind this board marks its targets here. The pass
    // runs without a bomb too, which gives boards left over from an earlier chain their turn.
    reveal(board);
    breakBombed();
}

/// One pass: a board that is marked behind the pass waits for the next break.
void PawBoard::breakBombed() {
    int explosions = 0;
    for (Board& board : pBoard_) {
        if (!board.isBombed || !board.isWhole())
            continue;
        // Jumps to the broken level from any lower one, and no chance is spent.
        board.crack = CrackMax;
        showCrack(board);
        showChainExplosion(play, ++explosions, play.onScreen(*board.sprite));
        reveal(board);
    }
}

void PawBoard::reveal(const Board& board) {
    map.setTile(board.cell(), prizeLayer, itemTile(prizeFrame(board.rwdPtn)));
    releaseReward(board.rwdPtn, board.cell());
    if (prizeRow(board.rwdPtn).special == Special::bomb_get)
        for (int targets = tuning_.rBombTargets.draw(random); targets > 0; --targets)
            anyOf(pBoard_, random).isBombed = true;
}

void PawBoard::showCrack(const Board& board) {
    map.setTile(board.cell(), overlayLayer, board.isWhole() ? board.crackTile() : tIDCrash.pick(random));
}

void PawBoard::rule() {
    const auto keepsGameGoing = [this](const Board& board) {
        return board.isWhole() && !(board.isHiding && tuning_.isAllHidingGameover);
    };
    if (std::ranges::none_of(pBoard_, keepsGameGoing))
        chances.forfeit();
}

} // namespace qdl
