#pragma once

#include <string>
#include <vector>

namespace qdl::bench {

enum class Bound { atMost, atLeast };

/// One row of the results.
struct Figure {
    std::string name;
    double value = 0;
    Bound bound = Bound::atMost;
    double target = 0;
    std::string unit;
    int decimals = 0;
    std::string detail;

    bool isMet() const { return bound == Bound::atMost ? value <= target : value >= target; }
};

using Figures = std::vector<Figure>;

/// As a Markdown table.
void printTable(const Figures& figures);

} // namespace qdl::bench
