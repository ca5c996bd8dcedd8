/*
 * Replays recorded scripts through a fresh driver and, on request, makes new recordings by the
 * same path. The first line of a script gives the options and the seed; what follows in the stream
 * goes to the driver as commands, while a callback gathers the screens. A new recording writes its
 * script first and then replays that file, so the expected results come from a replay and not from
 * the game that was just played.
 */
#include "play/recordings.hpp"

#include "drive/protocol.hpp"
#include "drive/words.hpp"
#include "fakes/fake_platform.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace qdl {
namespace {

/// From the first line of a script, "# quendral-drive --app Ydov --edition 0 --seed 1".
std::pair<LaunchOptions, drive::Simulation> optionsOf(const std::string& firstLine) {
    drive::Words words(firstLine);
    // Two words are taken in turn: || calls its left side first, so the second call gets the
    // program's name.
    if (words.word() != "#" || words.word() != "quendral-drive")
        throw Error("a recording begins with the options of quendral-drive");
    LaunchOptions options;
    drive::Simulation simulation;
    while (!words.isEmpty()) {
        const std::string_view name = words.word();
        if (name == "--app")
            options.app = words.word();
        else if (name == "--edition")
            options.edition = words.amount<int>();
        else if (name == "--seed")
            simulation.seed = words.amount<std::uint64_t>();
        else
            throw Error(fmt::format("a recording cannot have the option {}", name));
    }
    return {options, simulation};
}

} // namespace

std::filesystem::path recordingFile(std::string_view name, std::string_view suffix) {
    return std::filesystem::path(QUENDRAL_RECORDINGS) / fmt::format("{}{}", name, suffix);
}

std::optional<nlohmann::json> replay(const std::filesystem::path& script, const std::filesystem::path& folder) {
    std::ifstream commands(script);
    std::string firstLine;
    // Takes the options off the stream, so that runCommands starts at the second line.
    std::getline(commands, firstLine);
    auto [options, simulation] = optionsOf(firstLine);
    options.dataFolder = folder;
    drive::Driver driver(options, simulation);
    std::string failure;
    nlohmann::json screens = nlohmann::json::array();
    const auto look = [&](std::string_view answer) {
        failure = answer;
        if (driver.hasExited())
            return;
        nlohmann::json screen{{"scene", driver.scene()}, {"texts", nlohmann::json::array()}};
        for (const drive::SeenText& text : driver.texts())
            screen["texts"].push_back(text.text);
        // Commands that end in scenes A, A, B, A leave three entries: the second A overwrites the
        // first, and the return to A begins a new one.
        if (screens.empty() || screens.back()["scene"] != screen["scene"])
            screens.push_back(std::move(screen));
        else
            screens.back() = std::move(screen);
    };
    const bool hasFinished = runCommands(driver, commands, look, drive::OnFailure::stop);
    EXPECT_TRUE(hasFinished) << script << ": " << failure;
    if (!hasFinished)
        return std::nullopt;
    return screens;
}

void keepRecording(const drive::Driver& driver, std::string_view name) {
    if (!std::getenv("QUENDRAL_RECORD"))
        return;
    // The unnamed stream closes at the end of this statement, so the script is on the disk before
    // the replay opens it.
    std::ofstream(recordingFile(name)) << driver.script();
    const test::TemporaryFolder saves;
    const auto screens = replay(recordingFile(name), saves.path());
    if (!screens)
        return;
    // An empty text leaves an empty file, which the replay test takes as a file that the game does
    // not write.
    for (const char* file : savedFiles)
        std::ofstream(recordingFile(name, fmt::format(".{}", file))) << saves.read(file);
    std::ofstream(recordingFile(name, fmt::format(".{}", screensFile))) << screens->dump(2) << '\n';
}

} // namespace qdl
