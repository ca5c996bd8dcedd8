#pragma once

#include "modes/arcade/room/stocking.hpp"
#include "modes/arcade/terms.hpp"

namespace qdl {

struct BoardTuning {
    ArcadeTerms terms;
    PickList types;
    Numbered<PickList> prizesOfType;
    PickList startCrack = PickList::from(0, {29, 9, 5, 4, 1, 1, 1}); ///< From 4 on, a board starts broken.
    PickList rBombTargets{4, 8, 3};                                  ///< Boards that a bomb picks.
    Stocking stocking{.keepRate = 0.75};
    double hidingRate = 0.2;         ///< The share of boards that cannot be seen.
    double hidingCellRate = 0.25;    ///< The share of the "hiding_random" cells that hold such a board.
    double rBoardCrack = 0.5;        ///< The chance that a tap cracks a board further.
    bool isAllHidingGameover = true; ///< Hidden boards alone do not keep the game going.
};

BoardTuning boardTuning(int incident);

} // namespace qdl
