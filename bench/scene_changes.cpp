#include "bench/gauges.hpp"
#include "bench/monitor.hpp"
#include "bench/parts.hpp"
#include "bench/sitting.hpp"

#include <fmt/core.h>

#include <map>

namespace qdl::bench {
namespace {

constexpr int visits = 7; ///< The first loads the sheets, and the median leaves it out.
constexpr Millis timeInVisit = 1s;

using TimesByChange = std::map<std::string, std::vector<double>>;

/// A change lasts from the start of its frame, saving included, until its first picture is in the window.
TimesByChange timeChanges() {
    Sitting sitting;
    drive::Driver& driver = sitting.driver();
    Monitor monitor(driver.platform());
    TimesByChange times;
    for (const ModeCode mode : playedModes()) {
        driver.wrapFrames([&, mode](const auto& runFrame) {
            const auto oldScene = std::string(driver.scene());
            const Stopwatch stopwatch;
            runFrame();
            if (driver.scene() == oldScene)
                return;
            monitor.show();
            times[fmt::format("{}, to {}", spelling(mode), driver.scene())].push_back(stopwatch.elapsed().count());
        });
        for (int count = 0; count < visits; ++count)
            sitting.play(gamesOf(mode).back(), timeInVisit);
    }
    return times;
}

} // namespace

Figures measureSceneChanges() {
    const TimesByChange times = timeChanges();
    const auto& [name, slowest] =
        *std::ranges::max_element(times, {}, [](const auto& change) { return median(change.second); });
    return {{.name = "scene change, sheets loaded",
             .value = median(slowest),
             .target = 50,
             .unit = "ms",
             .decimals = 1,
             .detail = "slowest: " + name}};
}

} // namespace qdl::bench
