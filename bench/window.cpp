#include "bench/gauges.hpp"
#include "bench/parts.hpp"
#include "bench/phase_table.hpp"
#include "bench/shown_program.hpp"
#include "drive/driver.hpp"
#include "platform/storage/scratch_folder.hpp"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <thread>

namespace qdl::bench {
namespace {

constexpr int starts = 15;
constexpr int menuVisits = 3;
constexpr Millis settlingTime = 3s; ///< For the fade, the jingle and the counting of the purse.
constexpr Millis stillTime = 3s;

/// A window size, and how far the game may lag behind a bare window of that size.
struct Size {
    const char* name; ///< Empty for the default.
    const char* pixels;
    double startTarget;  ///< Times that of the bare window.
    double memoryTarget; ///< Times that of the bare window.
};

constexpr std::array sizes{Size{"", "960x640", 1.2, 1.25}, Size{" at 1920 x 1080", "1920x1080", 1.4, 1.6}};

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

/// The load average over a stretch of measuring, as its first and last minute saw it.
std::string describeLoad(double before) {
    return fmt::format("load {:.0f} to {:.0f}", before, loadAverage());
}

std::vector<double> totalsOf(const StartColumn& column) {
    std::vector<double> totals;
    for (const StartPhases& start : column.starts)
        totals.push_back(start.total().count());
    return totals;
}

/// By turns, so that all meet the same noise: `before` if there is one, the game and the bare window. Prints the
/// phases of the starts.
Figure compareStarts(const Size& size, const Command& game, const Command& bare, const std::optional<Command>& before) {
    std::vector<std::pair<Command, StartColumn>> programs;
    if (before)
        programs.push_back({*before, {"before"}});
    programs.push_back({game, {"game"}});
    programs.push_back({bare, {"bare"}});
    const double loadBefore = loadAverage();
    for (int count = 0; count < starts; ++count)
        for (auto& [command, column] : programs)
            column.starts.push_back(ShownProgram(command).phases());
    const std::string load = describeLoad(loadBefore);
    std::vector<StartColumn> columns;
    for (const auto& program : programs)
        columns.push_back(program.second);
    printPhaseTable(fmt::format("Start at {}, {} starts each by turns, {}:", size.pixels, starts, load), columns);
    const double gameTime = median(totalsOf(columns.at(columns.size() - 2)));
    const double bareTime = median(totalsOf(columns.back()));
    return {.name = fmt::format("start to first picture{}", size.name),
            .value = gameTime / bareTime,
            .target = size.startTarget,
            .unit = "x bare",
            .decimals = 2,
            .detail = fmt::format("{:.0f} ms against {:.0f} ms; {}", gameTime, bareTime, load)};
}

Figure comparePeaks(const Size& size, double game, double bare, const std::string& load) {
    return {.name = fmt::format("peak memory at the menu{}", size.name),
            .value = game / bare,
            .target = size.memoryTarget,
            .unit = "x bare",
            .decimals = 2,
            .detail = fmt::format("{:.1f} MB against {:.1f} MB; {}", game, bare, load)};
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
    Figures figures;
    for (const Size& size : sizes) {
        const Command game{QUENDRAL_GAME, "--data-dir", saves.path(), "--size", size.pixels};
        std::optional<Command> before;
        if (const char* program = std::getenv("QUENDRAL_BEFORE"); program != nullptr && *program != '\0') {
            before = game;
            before->front() = program;
            warmUp(*before);
        }
        const Command bare{QUENDRAL_BARE_WINDOW, size.pixels};
        warmUp(game);
        warmUp(bare);

        const double loadBefore = loadAverage();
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
        const std::string load = describeLoad(loadBefore);
        figures.push_back(compareStarts(size, game, bare, before));
        figures.push_back(comparePeaks(size, median(gamePeaks), median(barePeaks), load));
        if (size.name[0] == '\0')
            figures.push_back(stillLoad(median(loads)));
    }
    return figures;
}

} // namespace qdl::bench
