#include "core/codes.hpp"
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace qdl {
namespace {

using nlohmann::json;

json readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return json::parse(stream);
}

/// Every mode of the sheep apps, every arcade game, and the climbing and flying games.
std::vector<std::string> everyGame() {
    std::vector<std::string> names;
    for (const ModeCode mode : sheepModes)
        names.emplace_back(spelling(mode));
    for (const ModeCode game : {ModeCode::ASlt, ModeCode::AGsp, ModeCode::ABln, ModeCode::APaw})
        names.emplace_back(spelling(game));
    names.emplace_back(spelling(AppCode::Kfar));
    names.emplace_back(spelling(AppCode::KY));
    return names;
}

class Recordings : public testing::TestWithParam<std::string> {};

TEST_P(Recordings, ReplayToTheSavedFilesThatTheyLeftWhenTheyWereMade) {
    const test::TemporaryFolder saves;
    ASSERT_TRUE(replay(recordingFile(GetParam()), saves.path()));
    for (const char* file : savedFiles) {
        const json expected = readJson(recordingFile(GetParam(), fmt::format(".{}", file)));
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
