/*
 * Pairs each arcade game with its tuning and wraps both in an `Arcade` mode that builds the game
 * later.
 */
#include "modes/arcade/arcade_rows.hpp"

#include "modes/arcade/arcade.hpp"
#include "modes/arcade/balloons/balloons.hpp"
#include "modes/arcade/boards/paw_board.hpp"
#include "modes/arcade/capsules/capsule_machine.hpp"
#include "modes/arcade/slot/slot_machine.hpp"

namespace qdl {
namespace {

template <class Game, auto tuningOf>
std::unique_ptr<Mode> makeArcade(Play& play) {
    // The lambda captures nothing, as `Game` and `tuningOf` are template arguments, so it converts
    // to the plain function pointer `GameMaker`. The incident must come in as a parameter, because
    // the mode draws it only in `setUp`.
    return std::make_unique<Arcade>(play, [](Play& game, int incident) -> std::unique_ptr<ArcadeGame> {
        return std::make_unique<Game>(game, tuningOf(incident));
    });
}

} // namespace

std::unique_ptr<Mode> makeSlotMachine(Play& play) {
    return makeArcade<SlotMachine, slotTuning>(play);
}

std::unique_ptr<Mode> makeCapsuleMachine(Play& play) {
    return makeArcade<CapsuleMachine, capsuleTuning>(play);
}

std::unique_ptr<Mode> makeBalloons(Play& play) {
    return makeArcade<Balloons, balloonTuning>(play);
}

std::unique_ptr<Mode> makePawBoard(Play& play) {
    return makeArcade<PawBoard, boardTuning>(play);
}

} // namespace qdl
