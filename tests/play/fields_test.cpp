/*
 * Plays two field games from level one to the result, once steered by a bot and once without
 * swipes. The fixture brings the driver to the start prompt before each test body. The parameter
 * then picks the bot, the score to reach and the time allowed.
 */
#include "play/field_bots.hpp"
#include "play/recordings.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

struct FieldApp {
    const char* code;
    ModeCode mode;
    Millis opening; ///< From the tutorial layer to the start prompt.
};

// PrintToStringParamName names the tests with this output, so each code must be unique and fit a
// test name.
void PrintTo(const FieldApp& app, std::ostream* stream) {
    *stream << app.code;
}

class FieldApps : public testing::TestWithParam<FieldApp> {
protected:
    FieldApps() {
        openFirstLevel(driver);
        driver.tap("ok");
        driver.wait(GetParam().opening);
    }

    drive::Driver driver{{.app = GetParam().code}, {.seed = 2}};
};

TEST_P(FieldApps, ABotEarnsAStar) {
    const int oneStar = driver.context().GM.tModeStars.at(GetParam().mode).front();
    if (GetParam().mode == ModeCode::Ypol)
        graze(driver);
    else
        hunt(driver, oneStar);
    ASSERT_TRUE(reachesResult(driver, 10min));
    EXPECT_GE(driver.context().saveBox.progress().tlvscore.get(GetParam().mode, 1), oneStar);
    EXPECT_THAT(driver.state().missing, testing::IsEmpty());
    keepRecording(driver, GetParam().code);
}

TEST_P(FieldApps, AGameLeftToItselfEnds) {
    // This tap answers the start prompt, and no input follows it.
    driver.tap(driver.platform().screen.centre());
    ASSERT_TRUE(reachesResult(driver, GetParam().mode == ModeCode::Ypol ? 93s : 10min));
}

INSTANTIATE_TEST_SUITE_P(Play, FieldApps,
                         testing::Values(FieldApp{"Ypol", ModeCode::Ypol, 13100ms},
                                         FieldApp{"Yzam", ModeCode::Yzam, 1s}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qdl
