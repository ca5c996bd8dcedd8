#pragma once

#include "modes/arcade/room/stocking.hpp"
#include "modes/arcade/terms.hpp"
#include "rules/span.hpp"

namespace qdl {

/// The kinds of balloon that take several taps, each of which draws its prize afresh.
inline constexpr Span fancyKinds{7, 10};

struct BalloonTuning {
    ArcadeTerms terms;
    PickList kinds;
    Numbered<PickList> prizesOfKind; ///< Up to and including the first fancy kind, which stands for them all.
    PickList rBombTargets{4, 8, 3};  ///< Neighbours that a bomb picks.
    Stocking stocking;
    double fillRate = 1;             ///< The share of the chosen cells that get a balloon.
    double fancyRate = 0;            ///< The share of balloons made fancy, whatever their kind.
    double windStrength = 1;         ///< Also carries the carrier.
    double evenSpeedRate = 0;        ///< The chance of a game in which all balloons drift equally fast.
    double mixedSwayRate = 0;        ///< The chance of a game in which they do not all sway the same way.
    bool isBlnSwayON = false;        ///< Balloons swing across the wind.
    bool isBlnAutoDestroyON = false; ///< They start upwind and pass only once.
};

BalloonTuning balloonTuning(int incident);

} // namespace qdl
