#pragma once

#include "modes/arcade/terms.hpp"
#include "rules/span.hpp"

namespace qdl {

struct SlotTuning {
    ArcadeTerms terms;
    PickList symbols;         ///< Of a reel's strip. A symbol is the number of the prize row that it wins.
    Span stripLength{7, 12};  ///< Symbols.
    double brokenRate = 0.15; ///< The share of machines that start broken.
    Span cdRoll{5, 16};       ///< Frames for which a spinning reel shows a symbol.
    Span nMaxExport{2, 5};    ///< Prizes after which a machine breaks.
    PickList consolation = PickList::from(0, {5, 28, 14, 2, 0, 1}); ///< Tokens from each machine once all are broken.
};

SlotTuning slotTuning(int incident);

} // namespace qdl
