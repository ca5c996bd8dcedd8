/*
 * Lets LaneBot play the lane modes, in two ways. The app tests go from the first level to a saved
 * star and keep a recording. The track tests start a level directly and play on for ten minutes of
 * game time, checking after each step that ground lies ahead and that the scene does not keep
 * growing.
 */
#include "modes/lanes/course.hpp"
#include "play/lane_bot.hpp"
#include "play/recordings.hpp"
#include "support/playing.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

class LaneApps : public testing::TestWithParam<const char*> {
protected:
    LaneApps() {
        openFirstLevel(driver);
        driver.tap("ok");
    }

    drive::Driver driver{{.app = GetParam()}, {.seed = 2}};
};

TEST_P(LaneApps, ABotEarnsAStar) {
    const ModeCode mode = driver.context().globals.gamemode;
    const int oneStar = driver.context().GM.tModeStars.at(mode).front();
    // For Ytiv the bot makes only as many steps as a star needs, then stops swiping; the result
    // must still follow within the minute below.
    LaneBot(driver).run(mode == ModeCode::Ytiv ? oneStar : 2000);
    ASSERT_TRUE(reachesResult(driver, 1min));
    EXPECT_GE(driver.context().saveBox.progress().tlvscore.get(mode, 1), oneStar);
    EXPECT_THAT(driver.state().missing, testing::IsEmpty());
    keepRecording(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Play, LaneApps, testing::Values("Ytiv", "Ywob", "Ynuf"),
                         [](const auto& app) { return app.param; });

// Counts the node itself and everything below it: a group of two plain images gives 3.
int nodesIn(const Node& node) {
    int count = 1;
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children())
            count += nodesIn(*child);
    return count;
}

/// The track behind the player is torn up, so all that it comes to again must have been built anew.
void runTenMinutes(drive::Driver& driver, const std::function<void()>& keepGoing) {
    constexpr int ground = 1;
    constexpr int passingNodes = 60; // Wolves and coins.
    const Play& play = currentPlay(driver);
    TileMap& map = play.tileEngine;
    const int nodes = nodesIn(*play.sceneView);
    // The limit is in frames of play, not wall time, and keepGoing runs after the checks of each
    // step.
    for (LaneBot bot(driver); play.gpState.Timer < 10 * 60 * framesPerSecond; keepGoing()) {
        ASSERT_TRUE(bot.step()) << "at " << play.gpState.curScore;
        const Cell cell = play.player().cell();
        map.setTile(cell - Cell{1, 0}, ground, 0);
        for (int row = lanes.first; row <= lanes.last; ++row)
            ASSERT_NE(map.tileAt({cell.x + 14, row}, ground), 0);
        // The allowance is fixed, so pieces of track left behind in the scene would break it
        // sooner or later.
        ASSERT_LE(nodesIn(*play.sceneView), nodes + passingNodes);
    }
}

TEST(StreamedTrack, RunningHasAWayThroughForTenMinutes) {
    drive::Driver driver;
    startGame(driver, {.mode = ModeCode::Ytiv, .level = 4});
    runTenMinutes(driver, [] {});
}

TEST(StreamedTrack, ChargingGoesOnForOneWhoMissesTheGoal) {
    drive::Driver driver;
    Play& play = startGame(driver, {.mode = ModeCode::Ynuf, .level = 2});
    play.gpState.curTime = 1000;
    play.player().alpha = 0.99; // Wolves leave it alone.
    // After each step the checkpoint tiles four columns ahead are cleared in every lane, before
    // the player gets to them.
    runTenMinutes(driver, [&play] {
        for (int row = lanes.first; row <= lanes.last; ++row)
            play.tileEngine.setTile({play.player().locX + 4, row}, play.layers.checkpoints, 0);
    });
}

} // namespace
} // namespace qdl
