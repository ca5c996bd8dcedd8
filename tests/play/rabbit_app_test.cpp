#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "play/harvest_bot.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace qdl {
namespace {

/// The rabbit's master app from its menu, played as a player would through the driver alone.
class RabbitApp : public testing::Test {
protected:
    void start() {
        app.reset();
        app.emplace(LaunchOptions{.app = "TVNxor", .dataFolder = data.path()});
        arrive("_cls.TVNxor_menu");
    }

    void arrive(std::string_view scene) {
        ASSERT_TRUE(app->runUntil([&] { return app->scene() == scene && !app->platform().scenes.isChanging(); }, 10s))
            << "still in " << app->scene();
    }

    /// From the tutorial of a level to its clear overlay.
    void clearLevel() {
        arrive("_cls.TVNxor_gp");
        app->tap("ok");
        app->tap(app->platform().screen.centre());
        app->frames(2);
        HarvestBot bot(*app);
        ASSERT_TRUE(bot.harvest());
        ASSERT_TRUE(app->runUntil([&] { return app->canTap("next"); }, 5s)) << "no clear overlay";
    }

    nlohmann::json saved(const char* file) const { return nlohmann::json::parse(data.read(file)); }

    test::TemporaryFolder data;
    std::optional<drive::Driver> app;
};

TEST_F(RabbitApp, FromTheMenuThroughTwoLevelsToTheBoardAndBackAfterARestart) {
    start();
    for (const auto* button : {"play", "mode.Tbak", "theme.1", "level.1"})
        app->tap(button);
    clearLevel();
    EXPECT_EQ(app->context().saveBox.progress().tlvunlk.get(ModeCode::Tbak, 2), 1) << "the clear opens the next";

    app->tap("next");
    clearLevel();
    EXPECT_EQ(app->context().GM.indexLevel, 2);
    app->tap("menu");
    arrive("_cls.TVNxor_menu");
    app->tap("leaderboard");
    arrive("_cls.TVNxor_ldb");
    app->tap("back");
    arrive("_cls.TVNxor_menu");

    start();
    const auto box = saved("status.json");
    EXPECT_EQ(box["tvk"]["tmdulk"]["Tbak"], 1);
    EXPECT_EQ(box["tvk"]["tlvunlk"]["Tbak"][2], 1);
    EXPECT_GT(box["tvk"]["tlvstars"]["Tbak"][0], 0);
    EXPECT_TRUE(app->canTap("random")) << "a mode is unlocked now";
    for (const auto* button : {"play", "mode.Tbak", "theme.1"})
        app->tap(button);
    for (const auto* open : {"level.1", "level.2", "level.3"})
        EXPECT_TRUE(app->canTap(open)) << open;
    EXPECT_FALSE(app->canTap("level.4"));
}

} // namespace
} // namespace qdl
