#include "services/service_fixture.hpp"
#include "services/services.hpp"

namespace qdl::test {
namespace {

using namespace testing;

struct NetworkRig : ServiceRig {
    explicit NetworkRig(AppCode master, const drive::Simulation& simulation = {}) : ServiceRig(simulation) {
        build.APP_MASTER = master;
        restart();
    }

    GameNetwork& restart() {
        services.emplace(context).network.init();
        return network();
    }
    GameNetwork& network() { return services->network; }

    std::optional<Services> services;
};

TEST(GameNetwork, TheBestScoreOutlivesTheRunAndIsListed) {
    NetworkRig rig(AppCode::YRBlia);
    rig.network().addScoreToSingleLeaderboard(1234, 3);
    rig.network().addScoreToSingleLeaderboard(7, 3);
    rig.game.frames(1);
    EXPECT_TRUE(rig.game.hasPrinted("Current System: Linux"));
    EXPECT_TRUE(rig.game.hasPrinted("Score was posted on google"));
    rig.restart().showLeaderboard();
    EXPECT_TRUE(rig.game.shows("Dador"));
    EXPECT_TRUE(rig.game.shows("1,234"));
    EXPECT_THAT(rig.game.state().missing, IsEmpty());
    rig.game.tap("network.close");
    EXPECT_TRUE(rig.game.canTap("language.en"));
}

TEST(GameNetwork, ARefusedPostIsNeitherKeptNorReportedAsDone) {
    NetworkRig rig(AppCode::KY, {.isOffline = true});
    rig.network().addScoreToLeaderboards({777});
    rig.network().unlockAchievement({50});
    rig.game.frames(2);
    EXPECT_THAT(rig.lines, Each(Not(ContainsRegex("was posted|Achievement updated"))));
    rig.network().showLeaderboard();
    EXPECT_FALSE(rig.game.shows("777"));
}

TEST(GameNetwork, NothingIsSentWithoutAnId) {
    NetworkRig rig(AppCode::YRBlia);
    rig.settings.products[AppCode::YRBlia].androidNetwork.boards = {"first", "", "third"};
    for (const int place : {0, 1, 2, 3, 4, 17})
        rig.restart().addScoreToSingleLeaderboard(5, place);
    rig.network().addScoreToCustomLeaderboard(5, rig.network().allPlaysBoard());
    rig.build.APP_MASTER = AppCode::Kbis;
    rig.restart().addScoreToAllLeaderboard(AppCode::KY);
    rig.network().UnlockAllAchievement(AppCode::KY);
    EXPECT_THAT(rig.calls("setHighScore", "category"), ElementsAre("first", "third"));
}

TEST(GameNetwork, FractionsComeOutExactly) {
    NetworkRig flying(AppCode::KY);
    flying.network().unlockAchievement({49, 580, 114, 150, 2'000'000'000, -1});
    EXPECT_THAT(flying.calls("unlockAchievement", "percentComplete"), ElementsAre("98", "29", "57", "100", "100", "0"));

    NetworkRig climbing(AppCode::Kfar);
    for (const double seconds : {8.2, 9.5}) {
        climbing.context.saveBox.hscr_cls = seconds;
        climbing.network().addScoreToAllLeaderboard(AppCode::Kfar);
    }
    climbing.network().showLeaderboard();
    EXPECT_TRUE(climbing.game.shows("8.20"));
}

} // namespace
} // namespace qdl::test
