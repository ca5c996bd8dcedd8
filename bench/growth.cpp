#include "bench/gauges.hpp"
#include "bench/monitor.hpp"
#include "bench/parts.hpp"
#include "bench/sitting.hpp"
#include "framework/context.hpp"
#include "platform/base/error.hpp"
#include "support/flight_bot.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <limits>
#include <numeric>

namespace qdl::bench {
namespace {

constexpr int fewGames = 10;
constexpr int manyGames = 2000;
constexpr int gamesBetweenSamples = 100;
constexpr Millis timeInGame = 15s;
constexpr int framesBetweenPictures = 30;

struct Sample {
    double when; ///< games, or minutes of flight
    double megabytes;
};

/// Of the least-squares line through the samples, in megabytes a game or a minute.
double slopeOf(const std::vector<Sample>& samples) {
    const auto count = static_cast<double>(samples.size());
    const auto mean = [&](double Sample::*field) {
        return std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus{},
                                     [field](const Sample& sample) { return sample.*field; }) /
               count;
    };
    const double when = mean(&Sample::when);
    const double megabytes = mean(&Sample::megabytes);
    double covariance = 0;
    double variance = 0;
    for (const Sample& sample : samples) {
        covariance += (sample.when - when) * (sample.megabytes - megabytes);
        variance += (sample.when - when) * (sample.when - when);
    }
    return covariance / variance;
}

/// Ten minutes of flight in the flying game at its hardest, each crash leading to the next flight, after a first
/// flight and its result panel, whose pictures are drawn often to load them: the memory after each minute.
Figure measureFlightGrowth() {
    constexpr int difficulty = 4;
    constexpr long minute = 60 * 60; // frames
    constexpr long flightTime = 10 * minute;
    drive::Driver driver({.app = "KY", .edition = 1});
    Monitor monitor(driver.platform());
    bool isWarm = false;
    long flown = 0;
    std::vector<Sample> samples;
    driver.wrapFrames([&](const auto& runFrame) {
        const auto oldScene = std::string(driver.scene());
        runFrame();
        const bool isFlying = driver.scene() == "_cls.KY_gp" && driver.context().GM.playing;
        if (isWarm && isFlying && flown++ % minute == 0)
            samples.push_back({static_cast<double>(flown / minute), memoryOf(getpid(), "VmRSS")});
        if (driver.scene() != oldScene || (!isWarm && driver.frame() % framesBetweenPictures == 0))
            monitor.show();
    });
    driver.wait(6s); // the welcome advertisement
    for (const char* offer : {"ad.close", "alert.1", "rate.later"})
        if (driver.canTap(offer))
            driver.tap(offer);
    for (int step = 1; step < difficulty; ++step)
        driver.tap("difficulty");
    driver.tap("random");
    int flights = 0;
    for (; flown <= flightTime; ++flights) {
        driver.until("enter_gp");
        driver.wait(1500ms);
        FlightBot bot(driver, difficulty);
        bot.fly(std::numeric_limits<int>::max(), flightTime + 1 - flown);
        bot.crash();
        // The rate request may come over the panel, on its own schedule.
        const auto offers = [&driver] {
            return driver.canTap("retry") || driver.canTap("alert.1") || driver.canTap("rate.later");
        };
        for (int offer = 0; offer < 3 && !driver.canTap("retry"); ++offer) {
            if (!driver.runUntil(offers, 60s))
                throw Error("the flying game's result panel has not offered a new flight");
            for (const char* request : {"alert.1", "rate.later"})
                if (driver.canTap(request))
                    driver.tap(request);
        }
        driver.tap("retry");
        isWarm = true;
    }
    driver.wrapFrames({});
    for (const Sample& sample : samples)
        fmt::print(stderr, "After {} minutes of flight: {:.1f} MB\n", sample.when, sample.megabytes);
    const double early = samples.front().megabytes;
    const double late = samples.back().megabytes;
    return {.name = "memory after ten minutes of flight",
            .value = late - early,
            .target = 1,
            .unit = "MB more",
            .decimals = 1,
            .detail = fmt::format("{:.1f} MB, against {:.1f} MB after the first flight; {:+.2f} MB a minute; {} "
                                  "flights",
                                  late, early, slopeOf(samples), flights)};
}

} // namespace

/// The same ten levels go round: a sheet that is new stays loaded, which is no growth with the number of games.
Figures measureGrowth() {
    // First, in a process that has played nothing yet, where no freed memory can hide growth.
    const Figure flight = measureFlightGrowth();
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
    return {flight,
            {.name = fmt::format("memory after {} games", manyGames),
             .value = late - early,
             .target = 1,
             .unit = "MB more",
             .decimals = 1,
             .detail = fmt::format("{:.1f} MB, against {:.1f} MB after {}; {:+.2f} MB every {} games", late, early,
                                   fewGames, slopeOf(samples) * gamesBetweenSamples, gamesBetweenSamples)}};
}

} // namespace qdl::bench
