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

const std::array phases{
    Phase{"exec to `main`", &StartPhases::toMain},        Phase{"own work before the driver", &StartPhases::toDriver},
    Phase{"driver and renderer", &StartPhases::renderer}, Phase{"textures and first drawing", &StartPhases::drawing},
    Phase{"first present", &StartPhases::presenting},     Phase{"start to first picture", &StartPhases::total},
};

double medianOf(const std::vector<StartPhases>& starts, const Phase& phase) {
    std::vector<double> lengths;
    for (const StartPhases& start : starts)
        lengths.push_back(phase.length(start).count());
    return median(lengths);
}

} // namespace

void printPhaseTable(std::string_view title, const std::vector<StartPhases>& game,
                     const std::vector<StartPhases>& bare) {
    constexpr auto row = "| {:<26} | {:>8} | {:>8} | {:>8} |\n";
    fmt::print("\n{}\n\n", title);
    fmt::print(row, "median, ms", "game", "bare", "extra");
    fmt::print("|{0:-<28}|{0:->10}|{0:->10}|{0:->10}|\n", "");
    for (const Phase& phase : phases) {
        const double ours = medianOf(game, phase);
        const double theirs = medianOf(bare, phase);
        fmt::print(row, phase.name, fmt::format("{:.1f}", ours), fmt::format("{:.1f}", theirs),
                   fmt::format("{:+.1f}", ours - theirs));
    }
    fmt::print("\n");
}

} // namespace qdl::bench
