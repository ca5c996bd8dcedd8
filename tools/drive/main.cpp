/*
 * Plays an app from the command line by handing commands to a `Driver`. The option handlers fill a
 * `Simulation` and may open a script file before `play` builds the driver from them. `main` owns
 * both objects and the handlers refer to them, so they must outlive the call to `runProgram`. The
 * result of `runCommands` becomes the exit status.
 */
#include "app/command_line.hpp"
#include "app/standard_output.hpp"
#include "drive/driver.hpp"
#include "drive/protocol.hpp"
#include "platform/base/parse_number.hpp"

#include <fstream>
#include <iostream>

namespace qdl::drive {
namespace {

std::vector<Option> optionsFor(Simulation& simulation, std::ifstream& script) {
    using Value = const std::string&;
    const auto openScript = [&](Value file) {
        script.open(file);
        // Opening a folder for reading can succeed on Linux, so the stream's own state is not
        // enough to refuse one.
        if (!script || std::filesystem::is_directory(file))
            throw Error("cannot read " + file);
    };
    return {
        {"--seed", "N", "Of all chance in the game (default 1)",
         [&](Value number) { simulation.seed = parseNumber<std::uint64_t>(number); }},
        {"--date", "DATE", "The clock at the start (default 2026-03-01T10:00:00)",
         [&](Value date) { simulation.date = parseDate(date); }},
        {"--platform", "NAME", "The platform's name (default Linux)",
         [&](Value name) { simulation.platformName = name; }},
        {"--offline", "", "The connection check fails", [&](Value) { simulation.isOffline = true; }},
        {"--no-video", "", "The ad networks have no video", [&](Value) { simulation.hasVideo = false; }},
        {"SCRIPT", "FILE", "The commands, one a line (default standard input)", openScript},
    };
}

int play(const LaunchOptions& options, const Simulation& simulation, std::ifstream& script) {
    Driver driver(options, simulation);
    // A script stops at its first failed command. Commands from standard input go on after a
    // failure, so that a failed one is reported in its answer but not in the exit status.
    const bool hasFinished = script.is_open() ? runCommands(driver, script, printLine, OnFailure::stop)
                                              : runCommands(driver, std::cin, printLine, OnFailure::goOn);
    return hasFinished ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace qdl::drive

int main(int count, char** arguments) {
    using namespace qdl;
    drive::Simulation simulation{.console = printLine};
    std::ifstream script;
    return runProgram({.name = "quendral-drive",
                       .purpose = "Plays an app by commands, on a simulated clock and without a window.",
                       .ownOptions = drive::optionsFor(simulation, script),
                       .run = [&](const LaunchOptions& options) { return drive::play(options, simulation, script); }},
                      {arguments, arguments + count});
}
