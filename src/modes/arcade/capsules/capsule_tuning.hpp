#pragma once

#include "modes/arcade/room/stocking.hpp"
#include "modes/arcade/terms.hpp"

namespace qdl {

struct CapsuleTuning {
    ArcadeTerms terms;
    PickList types;
    Numbered<PickList> prizesOfType;
    Stocking stocking;
    double rGashaponGet = 0.25;      ///< The chance that a turn drops the capsule at the exit.
    PickList tBurstedGashp{1, 1, 3}; ///< Capsules that a bomb picks.
    bool isChainBombardON = false;   ///< A bomb from a burst capsule bursts further ones.
};

CapsuleTuning capsuleTuning(int incident);

} // namespace qdl
