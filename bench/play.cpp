#include "bench/gauges.hpp"
#include "bench/parts.hpp"
#include "bench/sitting.hpp"
#include "desktop/graphics/draw_calls.hpp"
#include "monkey/climbing/climb_modes.hpp"
#include "platform/base/error.hpp"
#include "support/climb_bot.hpp"
#include "support/flight_bot.hpp"
#include "support/harvest_bot.hpp"
#include "support/snake_bot.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace qdl::bench {
namespace {

constexpr Millis timeInLevel = 30s;
constexpr int framesBetweenCounts = 5;
constexpr int longChain = 100;
constexpr int longChainEnd = 110;

/// What the frames of one kind of play have cost.
struct Costs {
    std::string name;
    std::vector<double> logicTimes; ///< Milliseconds of processor time.
    std::size_t mostDrawCalls = 0;

    double slowLogic() const { return percentile(logicTimes, 0.99); }
    double timesRealTime() const {
        return frameTime.count() * static_cast<double>(logicTimes.size()) /
               std::reduce(logicTimes.begin(), logicTimes.end());
    }
};

std::size_t countDrawCalls(const Stage& stage) {
    DrawList list;
    stage.draw(list);
    return planDrawCalls(list).size();
}

/// Runs `play` and notes the frames that begin and end in play.
Costs watch(drive::Driver& driver, const std::function<bool()>& isPlaying, std::string name,
            const std::function<void()>& play) {
    Costs costs{std::move(name)};
    driver.wrapFrames([&](const auto& runFrame) {
        const bool wasPlaying = isPlaying();
        const Stopwatch stopwatch(CLOCK_THREAD_CPUTIME_ID);
        runFrame();
        const Millis time = stopwatch.elapsed();
        if (!wasPlaying || !isPlaying())
            return;
        costs.logicTimes.push_back(time.count());
        if (driver.frame() % framesBetweenCounts == 0)
            costs.mostDrawCalls = std::max(costs.mostDrawCalls, countDrawCalls(driver.platform().stage));
    });
    play();
    driver.wrapFrames({});
    fmt::print(stderr, "  {:<16} {:>6} frames  {:.3f} ms  {:>5.0f} x real time  {:>3} draw calls\n", costs.name,
               costs.logicTimes.size(), costs.slowLogic(), costs.timesRealTime(), costs.mostDrawCalls);
    return costs;
}

Costs watch(Sitting& sitting, std::string name, const std::function<void()>& play) {
    return watch(
        sitting.driver(), [&sitting] { return sitting.isPlaying(); }, std::move(name), play);
}

Costs playAllLevels(ModeCode mode) {
    Sitting sitting;
    return watch(sitting, std::string(spelling(mode)), [&] {
        for (const GameChoice& game : gamesOf(mode))
            sitting.play(game, timeInLevel);
    });
}

/// A bot can shut itself in, so it may need more than one level.
Costs leadLongChain() {
    for (const GameChoice& game : gamesOf(ModeCode::Ydov)) {
        Sitting sitting;
        startGame(sitting.driver(), game);
        SnakeBot bot(sitting.driver());
        bot.gather(longChain);
        if (bot.gathered() >= longChain)
            return watch(sitting, fmt::format("{}-sheep chain", longChain), [&bot] { bot.gather(longChainEnd); });
    }
    throw Error("the bot has not gathered a long chain");
}

/// A player who waves away what the screens offer: advertisements and the rate request.
void waveAwayOffers(drive::Driver& driver) {
    driver.wait(1500ms);
    for (const char* offer : {"ad.close", "alert.1", "rate.later"})
        if (driver.canTap(offer))
            driver.tap(offer);
}

/// The climbing game: a quick climber through each of its four modes, the last of which ends by a slip.
Costs climbEveryMode() {
    constexpr int relayClimbs = 400;
    drive::Driver driver({.app = "Kfar"});
    driver.wait(6s); // the welcome advertisement
    ClimbBot bot(driver);
    const auto waveAway = [&driver] { waveAwayOffers(driver); };
    return watch(
        driver, [&driver] { return driver.context().GM.playing; }, "Kfar",
        [&] {
            for (const ClimbRules& mode : climbModes) {
                bot.start(mode.name);
                if (bot.climb({}, relayClimbs) == relayClimbs) // a good climber never runs out: end it by a slip
                    bot.climb(1);
                driver.until("enter_govr");
                waveAway();
                if (!driver.canTap("menu")) { // the rate offer has taken its place: leave from the next intro
                    driver.tap("retry");
                    bot.passIntro();
                }
                driver.tap("menu");
                driver.until("enter_menu");
                waveAway();
            }
        });
}

/// The rabbit's harvest: a bot clears the first levels of its first land, one after another, from the menu on.
Costs harvestLevels() {
    constexpr int levels = 5;
    drive::Driver driver({.app = "TVNxor"});
    return watch(
        driver, [&driver] { return driver.context().GM.playing; }, "Tbak",
        [&] {
            for (const char* button : {"play", "mode.Tbak", "theme.1", "level.1"})
                driver.tap(button);
            for (int level = 1; level <= levels; ++level) {
                driver.tap("ok");
                driver.tap(driver.platform().screen.centre());
                driver.frames(2);
                HarvestBot(driver).harvest();
                driver.tap("next");
            }
        });
}

/// The platformer: three runs of a runner that holds right and jumps as soon as it lands, over the islands of the
/// wrapping level until a jump ends in a gap with nothing under it.
Costs runThePlatformer() {
    constexpr Vec2 pad{100, 416};
    constexpr Vec2 jumpKey{256, 416};
    constexpr int runs = 3;
    constexpr Millis longestRun = 60s;
    drive::Driver driver({.app = "Kmur2"});
    const auto startRun = [&driver] {
        driver.until("enter_gp");
        if (driver.runUntil([&driver] { return driver.canTap("ad.close"); }, 3s))
            driver.tap("ad.close");
        driver.wait(1s);
    };
    startRun();
    return watch(
        driver, [&driver] { return driver.scene() == driver.context().GM.scngp; }, "Kmur2",
        [&] {
            for (int run = 0; run < runs; ++run) {
                driver.down(pad, 1);
                const bool hasEnded = driver.runUntil(
                    [&driver, jumpKey] {
                        if (driver.frame() % framesBetweenCounts == 0) {
                            driver.down(jumpKey, 2);
                            driver.up(jumpKey, 2);
                        }
                        return driver.scene() == driver.context().GM.scngov;
                    },
                    longestRun);
                if (!hasEnded)
                    throw Error("the runner never fell");
                driver.up(pad, 1);
                driver.wait(1500ms);
                for (const char* offer : {"ad.close", "alert.1", "rate.later"})
                    if (driver.canTap(offer))
                        driver.tap(offer);
                driver.tap("retry");
                startRun();
            }
        });
}

/// The sword-swipe game: a finger that swings the sword from side to side without rest, in visits of three seeds.
/// A visit ends when the enemy strikes, or, after a cut, which leaves no way out, when the time is up.
Costs swingEverySeed() {
    constexpr Millis visit = 20s;
    constexpr int strokes = 3; ///< points a move
    Costs all{"Kbis"};
    for (const std::uint64_t seed : {1, 2, 3}) {
        drive::Driver driver({.app = "Kbis"}, {.seed = seed});
        driver.wait(6s); // the welcome advertisement
        driver.tap("play");
        driver.until("enter_gp");
        driver.wait(1200ms);
        const auto isPlaying = [&driver] { return driver.scene() == "_cls.Kbis_gp"; };
        Costs costs = watch(driver, isPlaying, fmt::format("Kbis seed {}", seed), [&] {
            Vec2 at{160, 420}; // where a thumb rests, below the fighter
            driver.down(at);
            for (int move = 0; move < visit / frameTime / 2 && isPlaying(); ++move) {
                at.x += (move / 20 % 2 == 0 ? strokes : -strokes);
                driver.move(at);
                driver.frames(2);
            }
            driver.up(at);
        });
        all.logicTimes.insert(all.logicTimes.end(), costs.logicTimes.begin(), costs.logicTimes.end());
        all.mostDrawCalls = std::max(all.mostDrawCalls, costs.mostDrawCalls);
    }
    return all;
}

/// The flying game, in its paid edition: a bot that sees the columns flies at each of the four difficulties until it
/// has a crystal medal's score or crashes, then lets the monkey fall.
Costs flyEveryDifficulty() {
    constexpr int crystal = 75;
    drive::Driver driver({.app = "KY", .edition = 1});
    driver.wait(6s); // the welcome advertisement
    const auto isPlaying = [&driver] { return driver.scene() == "_cls.KY_gp" && driver.context().GM.playing; };
    return watch(driver, isPlaying, "KY", [&] {
        for (int difficulty = 1; difficulty <= 4; ++difficulty) {
            if (driver.canTap("ad.close"))
                driver.tap("ad.close");
            if (difficulty > 1)
                driver.tap("difficulty");
            driver.tap("random");
            driver.until("enter_gp");
            driver.wait(1500ms);
            FlightBot bot(driver, difficulty);
            const int score = bot.fly(crystal);
            bot.crash();
            fmt::print(stderr, "  KY difficulty {}: {} points\n", difficulty, score);
            const auto offersMenu = [&driver] { return driver.canTap("menu") || driver.canTap("alert.1"); };
            if (!driver.runUntil(offersMenu, 60s))
                throw Error("the flying game's result panel has not offered its way back to the menu");
            if (!driver.canTap("menu")) // the rate request came first
                waveAwayOffers(driver);
            driver.tap("menu");
            driver.until("enter_menu");
            driver.wait(1500ms);
        }
    });
}

} // namespace

Figures measurePlay() {
    std::vector<Costs> all;
    std::ranges::transform(playedModes(), std::back_inserter(all), playAllLevels);
    all.push_back(climbEveryMode());
    all.push_back(flyEveryDifficulty());
    all.push_back(harvestLevels());
    all.push_back(runThePlatformer());
    all.push_back(swingEverySeed());
    const Costs busiest = std::ranges::max(all, {}, &Costs::slowLogic);
    const Costs chain = all.emplace_back(leadLongChain());
    const Costs slowest = std::ranges::min(all, {}, &Costs::timesRealTime);
    const Costs motliest = std::ranges::max(all, {}, &Costs::mostDrawCalls);
    return {{.name = "game logic, 99th percentile",
             .value = std::max(busiest.slowLogic(), chain.slowLogic()),
             .target = 0.25,
             .unit = "ms",
             .decimals = 3,
             .detail = fmt::format("{} {:.3f} ms, {} {:.3f} ms", busiest.name, busiest.slowLogic(), chain.name,
                                   chain.slowLogic())},
            {.name = "play without drawing",
             .value = slowest.timesRealTime(),
             .bound = Bound::atLeast,
             .target = 300,
             .unit = "x real time",
             .detail = "slowest: " + slowest.name},
            {.name = "draw calls in a play frame",
             .value = static_cast<double>(motliest.mostDrawCalls),
             .target = 30,
             .unit = "calls",
             .detail = "most: " + motliest.name}};
}

} // namespace qdl::bench
