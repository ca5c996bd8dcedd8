#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace qdl {
namespace {

using testing::HasSubstr;

constexpr Vec2 pad{100, 416}; ///< right of the pad's middle, in a window of the content's shape
constexpr Vec2 jumpKey{256, 416};
constexpr int padFinger = 1;
constexpr int jumpFinger = 2;

/// The platformer from its start, played as a player would who watches the runner.
class PlatformerGame {
public:
    explicit PlatformerGame(const std::filesystem::path& data) : app({.app = "Kmur2", .dataFolder = data}) {
        app.until("enter_gp", 5000ms);
        // The menu's advertisement, over the start of play.
        if (app.runUntil([this] { return app.canTap("ad.close"); }, 3s))
            app.tap("ad.close");
        app.wait(1000ms);
    }

    drive::SeenSprite runner() const { return app.sprites("runner").at(0); }
    bool isAirborne() const { return runner().sequence.starts_with("jump"); }

    /// Holds right until the runner's middle reaches `column`.
    bool runTo(int column) {
        return app.runUntil([&] { return runner().cell.x >= column; }, 10s);
    }
    void jump() {
        app.down(jumpKey, jumpFinger);
        app.up(jumpKey, jumpFinger);
    }

    drive::Driver app;
};

nlohmann::json readPlatformerSave(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

struct PlatformerTest : testing::Test {
    test::TemporaryFolder data;
};

TEST_F(PlatformerTest, ARunJumpsAGapClimbsItsStepsFallsThroughTheNextAndIsFiledOnTheGameOverScreen) {
    PlatformerGame game(data.path());
    EXPECT_EQ(game.runner().sequence, "standRight");
    EXPECT_EQ(game.runner().cell, (Cell{1, 16})); // fell to the ground it starts over

    game.app.down(pad, padFinger);
    ASSERT_TRUE(game.runTo(11));
    game.jump();
    game.app.frames(2);
    EXPECT_TRUE(game.isAirborne());
    // It lands beyond the first gap, and walks up the second island's steps by itself.
    ASSERT_TRUE(game.app.runUntil([&] { return !game.isAirborne(); }, 3s));
    EXPECT_GE(game.runner().cell.x, 16);
    EXPECT_EQ(game.runner().cell.y, 16);
    ASSERT_TRUE(game.runTo(29));
    EXPECT_EQ(game.runner().cell.y, 14);
    EXPECT_THAT(game.runner().sequence, HasSubstr("Right"));

    // Off the island's end into the second gap, which has nothing under it.
    game.app.up(pad, padFinger);
    ASSERT_TRUE(game.app.runUntil([&] { return game.app.scene() == "_cls.Kmur2_govr"; }, 10s));
    game.app.wait(1500ms);
    const auto scored = readPlatformerSave(data.path() / "savedData.json").at("hscr_Kmur2").get<int>();
    EXPECT_GE(scored, 28);
    EXPECT_TRUE(game.app.shows("Score: " + std::to_string(scored)));
    EXPECT_TRUE(game.app.shows("Best: " + std::to_string(scored)));
    EXPECT_THAT(readPlatformerSave(data.path() / "savedData.json").at("ldb_YRBlia1").dump(),
                HasSubstr(std::to_string(scored)));
    EXPECT_EQ(readPlatformerSave(data.path() / "status.json").at("hscr").at("1").get<int>(), scored);

    game.app.tap("share");
    game.app.tap("share.twitter");
    EXPECT_THAT(game.app.clipboard(), HasSubstr("I ran " + std::to_string(scored) + " tiles"));
    game.app.tap("alert.1");
    game.app.tap("share.close");
    // Back: the menu goes straight on to play, or Retry does.
    game.app.tap(game.app.canTap("menu") ? "menu" : "retry");
    game.app.until("enter_gp", 5000ms);
    game.app.wait(2500ms);
    EXPECT_EQ(game.app.scene(), "_cls.Kmur2_gp");
    keepRecording(game.app, "Kmur2");
}

TEST_F(PlatformerTest, ThePauseMenusHelpSaysHowToPlay) {
    PlatformerGame game(data.path());
    game.app.tap("pas");
    game.app.wait(500ms);
    game.app.tap("hlp");
    game.app.wait(500ms);
    EXPECT_TRUE(game.app.shows("Kadrip Quest 2"));
    EXPECT_TRUE(game.app.shows("round button to jump"));
}

TEST_F(PlatformerTest, TheArrowKeysSteerAndSpaceJumps) {
    PlatformerGame game(data.path());
    Input& input = game.app.platform().input;
    input.arrowHoldListeners.dispatch("right", true);
    game.app.frames(40);
    EXPECT_EQ(game.runner().sequence, "runRight");
    input.keyListeners.dispatch(' ');
    game.app.frames(2);
    EXPECT_TRUE(game.isAirborne());
    input.arrowHoldListeners.dispatch("right", false);
    input.arrowHoldListeners.dispatch("left", true);
    ASSERT_TRUE(game.app.runUntil([&] { return game.runner().sequence.ends_with("Left"); }, 3s));
    input.arrowHoldListeners.dispatch("left", false);
    ASSERT_TRUE(game.app.runUntil([&] { return game.runner().sequence == "standLeft"; }, 5s));
}

} // namespace
} // namespace qdl
