/*
 * Runs the parts named on the command line and prints their figures in one table. The exit status
 * tells the outcome: success if every figure meets its target, failure if one misses, and 2 if the
 * arguments are wrong or a part throws.
 */
#include "bench/parts.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

namespace qdl::bench {
namespace {

struct Part {
    std::string_view name;
    Figures (*measure)();
};

/// Growth comes before the other parts that play in this process: it would hide in the memory that they have freed.
constexpr std::array parts{Part{"window", measureWindow}, Part{"growth", measureGrowth}, Part{"play", measurePlay},
                           Part{"scenes", measureSceneChanges}};

bool isPart(std::string_view name) {
    return std::ranges::count(parts, name, &Part::name) > 0;
}

int measure(const std::set<std::string_view>& chosen) {
    Figures figures;
    for (const Part& part : parts) {
        // An empty choice means every part. Parts run in the order of the array, whatever the
        // order of the arguments, and a name given twice runs once.
        if (!chosen.empty() && !chosen.contains(part.name))
            continue;
        fmt::print(stderr, "Measuring: {}\n", part.name);
        std::ranges::move(part.measure(), std::back_inserter(figures));
    }
    // Printed only after the last part, so an exception in any part also loses the figures
    // gathered before it.
    printTable(figures);
    return std::ranges::all_of(figures, &Figure::isMet) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace qdl::bench

int main(int count, char** arguments) {
    constexpr int notMeasured = 2;
    try {
        const std::set<std::string_view> chosen(arguments + 1, arguments + count);
        // This also holds for an empty set, so a call without arguments goes on to measure.
        if (std::ranges::all_of(chosen, qdl::bench::isPart))
            return qdl::bench::measure(chosen);
        fmt::print(stderr, "Usage: bench/run [window] [growth] [play] [scenes]\nWithout a part, all are run.\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "quendral-bench: {}\n", error.what());
    }
    return notMeasured;
}
