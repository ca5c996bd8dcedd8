#include "bench/gauges.hpp"
#include "bench/parts.hpp"
#include "bench/shown_program.hpp"
#include "drive/driver.hpp"
#include "platform/storage/scratch_folder.hpp"

#include <fmt/core.h>

#include <thread>

namespace qdl::bench {
namespace {

constexpr int starts = 15;
constexpr int menuVisits = 3;
constexpr Millis settlingTime = 3s; ///< For the fade, the jingle and the counting of the purse.
constexpr Millis stillTime = 3s;

/// So that the game opens on its menu.
void chooseLanguage(const std::filesystem::path& saves) {
    drive::Driver game({.dataFolder = saves});
    game.tap("language.en");
    game.until("enter_menuMain");
    game.exit();
}

/// Fills the caches of files and shaders, as a player's first run does.
void warmUp(const Command& command) {
    const ShownProgram program(command);
    std::this_thread::sleep_for(settlingTime);
}

/// By turns, so that both meet the same noise.
Figure compareStarts(const Command& game, const Command& bare) {
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;
    for (int count = 0; count < starts; ++count) {
        gameTimes.push_back(ShownProgram(game).startTime().count());
        bareTimes.push_back(ShownProgram(bare).startTime().count());
    }
    return {.name = "start to first picture",
            .value = median(gameTimes) / median(bareTimes),
            .target = 1.4,
            .unit = "x bare",
            .decimals = 2,
            .detail = fmt::format("{:.0f} ms against {:.0f} ms", median(gameTimes), median(bareTimes))};
}

Figure comparePeaks(double game, double bare) {
    return {.name = "peak memory at the menu",
            .value = game / bare,
            .target = 1.35,
            .unit = "x bare",
            .decimals = 2,
            .detail = fmt::format("{:.1f} MB against {:.1f} MB", game, bare)};
}

Figure stillLoad(double share) {
    return {.name = "CPU at a still menu",
            .value = 100 * share,
            .target = 5,
            .unit = "% of a core",
            .decimals = 1,
            .detail = "all threads, music playing"};
}

} // namespace

Figures measureWindow() {
    const ScratchFolder saves;
    chooseLanguage(saves.path());
    const Command game{QUENDRAL_GAME, "--data-dir", saves.path()};
    const Command bare{QUENDRAL_BARE_WINDOW};
    warmUp(game);
    warmUp(bare);

    std::vector<double> loads;
    std::vector<double> gamePeaks;
    std::vector<double> barePeaks;
    for (int count = 0; count < menuVisits; ++count) {
        const ShownProgram window(bare);
        const ShownProgram menu(game);
        std::this_thread::sleep_for(settlingTime);
        loads.push_back(menu.loadDuring(stillTime));
        gamePeaks.push_back(menu.peakMemory());
        barePeaks.push_back(window.peakMemory());
    }
    return {compareStarts(game, bare), comparePeaks(median(gamePeaks), median(barePeaks)), stillLoad(median(loads))};
}

} // namespace qdl::bench
