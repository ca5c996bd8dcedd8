#include "bench/gauges.hpp"
#include "bench/monitor.hpp"
#include "bench/parts.hpp"
#include "bench/sitting.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <numeric>

namespace qdl::bench {
namespace {

constexpr int fewGames = 10;
constexpr int manyGames = 2000;
constexpr int gamesBetweenSamples = 100;
constexpr Millis timeInGame = 15s;
constexpr int framesBetweenPictures = 30;

struct Sample {
    double games;
    double megabytes;
};

/// Of the least-squares line through the samples, in megabytes a game.
double slopeOf(const std::vector<Sample>& samples) {
    const auto count = static_cast<double>(samples.size());
    const auto mean = [&](double Sample::*field) {
        return std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus{},
                                     [field](const Sample& sample) { return sample.*field; }) /
               count;
    };
    const double games = mean(&Sample::games);
    const double megabytes = mean(&Sample::megabytes);
    double covariance = 0;
    double variance = 0;
    for (const Sample& sample : samples) {
        covariance += (sample.games - games) * (sample.megabytes - megabytes);
        variance += (sample.games - games) * (sample.games - games);
    }
    return covariance / variance;
}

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
    int played = 0;
    const auto memoryAfter = [&](int games) {
        for (; played < games; ++played)
            sitting.play(gamesOf(modes[played % fewGames * modes.size() / fewGames]).front(), timeInGame);
        return memoryOf(getpid(), "VmRSS");
    };
    std::vector<Sample> samples{{fewGames, memoryAfter(fewGames)}};
    isFirstRound = false;
    for (int games = gamesBetweenSamples; games <= manyGames; games += gamesBetweenSamples) {
        samples.push_back({static_cast<double>(games), memoryAfter(games)});
        fmt::print(stderr, "After {} games: {:.1f} MB\n", games, samples.back().megabytes);
    }
    const double early = samples.front().megabytes;
    const double late = samples.back().megabytes;
    return {{.name = fmt::format("memory after {} games", manyGames),
             .value = late - early,
             .target = 1,
             .unit = "MB more",
             .decimals = 1,
             .detail = fmt::format("{:.1f} MB, against {:.1f} MB after {}; {:+.2f} MB every {} games", late, early,
                                   fewGames, slopeOf(samples) * gamesBetweenSamples, gamesBetweenSamples)}};
}

} // namespace qdl::bench
