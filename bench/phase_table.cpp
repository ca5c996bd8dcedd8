/*
 * Reduces repeated starts of several programs to one median per phase and prints a row for each
 * phase, with a column for each program. The last column compares the last two programs.
 */
#include "bench/phase_table.hpp"

#include "bench/gauges.hpp"

#include <fmt/core.h>

#include <array>
#include <functional>

namespace qdl::bench {
namespace {

struct Phase {
    const char* name;
    std::function<Millis(const StartPhases&)> length;
};

// The order here is the order of the rows.
const std::array phases{
    Phase{"exec to `main`", &StartPhases::toMain},        Phase{"own work before the driver", &StartPhases::toDriver},
    Phase{"driver and renderer", &StartPhases::renderer}, Phase{"textures and first drawing", &StartPhases::drawing},
    Phase{"first present", &StartPhases::presenting},     Phase{"start to first picture", &StartPhases::total},
};

// Each phase gets its own median, perhaps from a different start, so the rows need not add up to
// the median of the whole. A program without starts makes `median` throw.
double medianOf(const std::vector<StartPhases>& starts, const Phase& phase) {
    std::vector<double> lengths;
    for (const StartPhases& start : starts)
        lengths.push_back(phase.length(start).count());
    return median(lengths);
}

} // namespace

void printPhaseTable(std::string_view title, const std::vector<StartColumn>& columns) {
    constexpr int nameWidth = 26;
    constexpr int figureWidth = 8;
    const auto printRow = [&](std::string_view name, const std::vector<std::string>& figures) {
        fmt::print("| {:<{}} |", name, nameWidth);
        for (const std::string& figure : figures)
            fmt::print(" {:>{}} |", figure, figureWidth);
        fmt::print("\n");
    };
    std::vector<std::string> names;
    for (const StartColumn& column : columns)
        names.push_back(column.name);
    // Heads the column of differences, and being in `names` it also gets its piece of the rule
    // below.
    names.emplace_back("extra");
    fmt::print("\n{}\n\n", title);
    printRow("median, ms", names);
    fmt::print("|{:-<{}}|", "", nameWidth + 2);
    for (std::size_t count = 0; count < names.size(); ++count)
        fmt::print("{:->{}}|", "", figureWidth + 2);
    fmt::print("\n");
    for (const Phase& phase : phases) {
        std::vector<double> medians;
        std::vector<std::string> figures;
        for (const StartColumn& column : columns) {
            medians.push_back(medianOf(column.starts, phase));
            figures.push_back(fmt::format("{:.1f}", medians.back()));
        }
        // With medians of 50, 120 and 45 ms this prints +75.0: the last but one minus the last. It
        // needs at least two columns; with just one the index wraps round and `at` throws.
        figures.push_back(fmt::format("{:+.1f}", medians.at(medians.size() - 2) - medians.back()));
        printRow(phase.name, figures);
    }
    fmt::print("\n");
}

} // namespace qdl::bench
