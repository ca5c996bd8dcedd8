#pragma once

#include "platform/tilemap/grid.hpp"

#include <optional>
#include <vector>

namespace qdl {

class Random;

/// How the units of a wave stand, in the order in which the tiers open them.
enum class Formation {
    col,   ///< Columns of eight, apart from each other.
    row,   ///< Rows of twelve, apart from each other.
    iclt,  ///< Slants that fall to the right, from a random row.
    iclb,  ///< Slants that rise to the right, from a random row.
    csqr,  ///< A block, filled column by column.
    rsqr,  ///< A block, filled row by row.
    itsqr, ///< Slants that fall from the top row.
    ibsqr, ///< Slants that rise from the bottom row.
};

/// The cells right of the screen on which one group of units starts.
class Muster {
public:
    static constexpr Cell corner{22, 4}; ///< The top left of the field on which waves gather.

    /// Without a formation the units stand anywhere. In a loose one, each finds a column or row of its own.
    Muster(Random& random, std::optional<Formation> formation, bool isLoose);

    /// Units count from 0.
    Cell cellOf(int unit) const;

private:
    int anyColumn() const;
    int anyRow() const;

    Random& random_;
    std::optional<Formation> formation_;
    bool isLoose_;
    std::vector<int> columnOrder_;
    std::vector<int> rowOrder_;
    Cell anchor_;
};

} // namespace qdl
