/*
 * Replays the recording of every listed game into a temporary folder and compares the screens and
 * saved files with those kept beside the script. The list is built from the app table and the
 * arcade games when the suite is instantiated, so a game that becomes playable is tested at once
 * and needs its recorded files by then. Results are compared as parsed JSON, so layout and the
 * order of keys do not matter.
 */
#include "app/app_table.hpp"
#include "core/family.hpp"
#include "core/sheep_arcade.hpp"
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"
#include "services/family_code.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace qdl {
namespace {

using nlohmann::json;

json readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return json::parse(stream);
}

/// Every mode that a playable family offers, every game of a playable app (by its code, and the game's name where it
/// has several), and every arcade game: a family needs a recording of each of its games once its apps are playable.
std::vector<std::string> everyGame() {
    std::vector<std::string> names;
    // Keeps the names unique, since they also become the names of the tests, which GoogleTest does
    // not let repeat.
    const auto add = [&](std::string_view name) {
        if (std::ranges::find(names, name) == names.end())
            names.emplace_back(name);
    };
    for (const AppRow& app : appTable()) {
        if (!app.isPlayable)
            continue;
        const Family& family = familyOf(app.master);
        // Dereferenced without a check: the master of a playable app must be among the plugged
        // families.
        const auto& games = std::ranges::find(pluggedFamilies(), app.master, &FamilyCode::master)->games;
        for (const ModeCode mode : family.modes)
            add(spelling(mode));
        for (const std::string_view game : games)
            add(fmt::format("{}{}", spelling(app.code), game));
        if (family.modes.empty() && games.empty())
            add(spelling(app.code));
    }
    for (const ModeCode game : arcadeGames)
        add(spelling(game));
    return names;
}

class Recordings : public testing::TestWithParam<std::string> {};

TEST_P(Recordings, ReplayToTheSavedFilesThatTheyLeftWhenTheyWereMade) {
    const test::TemporaryFolder saves;
    const auto screens = replay(recordingFile(GetParam()), saves.path());
    // Stops here when a command failed, because the optional is dereferenced below.
    ASSERT_TRUE(screens);
    const json shown = readJson(recordingFile(GetParam(), fmt::format(".{}", screensFile)));
    // The patch leads from the recorded screens to the replayed ones, so the values it holds are
    // the new ones.
    EXPECT_TRUE(*screens == shown) << "the game has strayed from " << recordingFile(GetParam())
                                   << " in what it showed, which differs by " << json::diff(shown, *screens).dump();
    for (const char* file : savedFiles) {
        const std::filesystem::path recorded = recordingFile(GetParam(), fmt::format(".{}", file));
        // Must come before the parse, as an empty text is no JSON and would throw.
        if (std::filesystem::file_size(recorded) == 0) { // a game that never writes this file, such as a template's
            EXPECT_EQ(saves.read(file), "") << "the game has written " << file << ", which it never wrote before";
            continue;
        }
        const json expected = readJson(recorded);
        const json replayed = json::parse(saves.read(file));
        EXPECT_TRUE(replayed == expected) << "the game has strayed from " << recordingFile(GetParam()) << " in " << file
                                          << ", which differs by " << json::diff(expected, replayed).dump()
                                          << ". After a change of the rules, levels or saves, record it anew: run "
                                             "test-play with QUENDRAL_RECORD=1.";
    }
}

INSTANTIATE_TEST_SUITE_P(, Recordings, testing::ValuesIn(everyGame()), [](const auto& test) { return test.param; });

} // namespace
} // namespace qdl
