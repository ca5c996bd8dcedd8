#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "support/harvest_bot.hpp"

#include <fmt/format.h>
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

    /// From the tutorial of a level to its start.
    void startLevel() {
        arrive("_cls.TVNxor_gp");
        app->tap("ok");
        app->tap(app->platform().screen.centre());
        app->frames(2);
    }

    /// From the tutorial of a level to its clear overlay.
    void clearLevel() {
        startLevel();
        harvest();
    }

    void harvest() {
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

/// The stars of the HUD wait behind the tutorial and the start prompt, and show once play is on.
TEST_F(RabbitApp, TheStarsToBeWonShowOncePlayIsOn) {
    start();
    for (const auto* button : {"play", "mode.Tbak", "theme.1", "level.1"})
        app->tap(button);
    arrive("_cls.TVNxor_gp");
    const auto& scene = dynamic_cast<const PlayScene&>(*app->platform().scenes.current());
    const Group& stars = *scene.play()->dispGroups.HUD;
    EXPECT_FALSE(stars.isVisible) << "behind the tutorial";
    app->tap("ok");
    app->wait(1s);
    EXPECT_FALSE(stars.isVisible) << "under the start prompt";
    app->tap(app->platform().screen.centre());
    app->frames(2);
    EXPECT_TRUE(stars.isVisible);
}

/// Every level, reached by "next" from the one before wherever the overlay offers it, is called away from at some
/// moment of its play, by the pause button, a suspend or a retry, and is still cleared.
TEST_F(RabbitApp, EveryLevelIsClearedAfterAPauseASuspendOrARetryAndItsNextLeadsOn) {
    enum class Interruption { button, suspend, retry };
    constexpr int levels = 30;
    constexpr int tries = 5; // The bot may be caught, or stall, in a level that the pause has changed.
    const GameModel& GM = app.emplace(LaunchOptions{.app = "Tbak", .dataFolder = data.path()}).context().GM;
    bool isInMenu = true;
    for (int level = 1; level <= levels; ++level) {
        if (isInMenu)
            for (const std::string& button :
                 {std::string("play"), std::string("theme.1"), fmt::format("level.{}", level)})
                app->tap(button);
        startLevel();
        ASSERT_EQ(GM.indexLevel, level);
        std::optional<HarvestBot> bot(*app);
        bool isCleared = bot->harvest(Millis(level * 370 % 2500));
        if (!isCleared && GM.playing) {
            const auto interruption = static_cast<Interruption>(level % 3);
            if (interruption == Interruption::suspend || !app->canTap("pas")) {
                app->suspend();
                app->resume();
            } else
                app->tap("pas");
            ASSERT_TRUE(app->runUntil([&] { return GM.pausing; }, 1s)) << "level " << level;
            if (interruption == Interruption::retry) {
                app->tap("rst");
                startLevel();
                bot.emplace(*app);
            } else {
                app->tap("rsm");
                ASSERT_TRUE(app->runUntil([&] { return !GM.pausing; }, 5s)) << "level " << level;
            }
        }
        for (int tried = 1; !isCleared; ++tried) {
            if (GM.playing)
                isCleared = bot->harvest(60s);
            if (isCleared)
                break;
            ASSERT_LT(tried, tries) << "level " << level;
            if (GM.playing) { // The bot waits for ever where an intruder keeps a corridor: a player starts again.
                app->tap("pas");
                app->tap("rst");
            } else
                app->tap("retry");
            startLevel();
            bot.emplace(*app);
        }
        ASSERT_TRUE(app->runUntil([&] { return app->canTap("next"); }, 5s)) << "level " << level;
        app->tap("next");
        isInMenu = app->runUntil([&] { return app->scene() == "_cls.TVNxor_menu"; }, 2s);
        EXPECT_EQ(isInMenu, level % 20 == 0 || level == levels) << "level " << level; // A run of next ends there.
    }
}

} // namespace
} // namespace qdl
