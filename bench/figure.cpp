/*
 * Prints the benchmark results to standard output as one Markdown table, taking each verdict from
 * the figure's own `isMet`.
 */
#include "bench/figure.hpp"

#include <fmt/core.h>

namespace qdl::bench {

void printTable(const Figures& figures) {
    constexpr auto row = "| {:<31} | {:<17} | {:<25} | {:<6} | {} |\n";
    fmt::print(row, "Figure", "Measured", "Target", "", "Detail");
    // The empty argument is padded with dashes, two more than the column's width to cover the
    // blanks around its text: 31 + 2 = 33.
    fmt::print("|{0:-<33}|{0:-<19}|{0:-<27}|{0:-<8}|{0:-<8}|\n", "");
    for (const Figure& figure : figures) {
        const auto* bound = figure.bound == Bound::atMost ? "at most" : "at least";
        fmt::print(row, figure.name, fmt::format("{:.{}f} {}", figure.value, figure.decimals, figure.unit),
                   fmt::format("{} {} {}", bound, figure.target, figure.unit), figure.isMet() ? "met" : "MISSED",
                   figure.detail);
    }
}

} // namespace qdl::bench
