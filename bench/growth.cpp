#include "bench/gauges.hpp"
#include "bench/monitor.hpp"
#include "bench/parts.hpp"
#include "bench/sitting.hpp"

#include <fmt/core.h>
#include <unistd.h>

namespace qdl::bench {
namespace {

constexpr int fewGames = 10;
constexpr int manyGames = 200;
constexpr Millis timeInGame = 15s;
constexpr int framesBetweenPictures = 30;

} // namespace

/// The same ten levels go round: a sheet that is new stays loaded, which is no growth with the number of games.
Figures measureGrowth() {
    Sitting sitting;
    drive::Driver& driver = sitting.driver();
    Monitor monitor(driver.platform());
    bool isFirstRound = true; // It is drawn often, to load its sheets. Later rounds draw only their scene changes.
    driver.wrapFrames([&](const auto& runFrame) {
        const auto oldScene = std::string(driver.scene());
        runFrame();
        if (driver.scene() != oldScene || (isFirstRound && driver.frame() % framesBetweenPictures == 0))
            monitor.show();
    });
    const std::vector<ModeCode> modes = playedModes();
    const auto memoryAfter = [&](int games) {
        for (int game = 0; game < games; ++game)
            sitting.play(gamesOf(modes[game % fewGames * modes.size() / fewGames]).front(), timeInGame);
        return memoryOf(getpid(), "VmRSS");
    };
    const double early = memoryAfter(fewGames);
    isFirstRound = false;
    const double late = memoryAfter(manyGames - fewGames);
    return {{.name = fmt::format("memory after {} games", manyGames),
             .value = late - early,
             .target = 2,
             .unit = "MB more",
             .decimals = 1,
             .detail = fmt::format("{:.1f} MB, against {:.1f} MB after {}", late, early, fewGames)}};
}

} // namespace qdl::bench
