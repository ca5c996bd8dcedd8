#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "play/flight_bot.hpp"
#include "play/recordings.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace qdl {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr std::string_view play = "_cls.KY_gp";

json readSave(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

/// The flying game from its menu, as a player sees it.
class FlyingGame {
public:
    explicit FlyingGame(const std::filesystem::path& data, int edition = 0)
        : app({.app = "KY", .edition = edition, .dataFolder = data}) {
        app.wait(6000ms); // the menu's welcome advertisement
        waveAway();
    }

    /// Closes what the screens offer: advertisements and the rate request.
    void waveAway() {
        for (const char* offer : {"ad.close", "alert.1", "rate.later"})
            if (app.canTap(offer))
                app.tap(offer);
    }

    void toShop() {
        app.tap("play");
        app.until("enter_shop");
        app.wait(1500ms);
    }

    void toFlight() {
        app.tap("play");
        app.until("enter_gp");
        app.wait(1500ms);
    }

    /// Waits for the result panel's count and its buttons.
    void toPanel() {
        ASSERT_TRUE(app.runUntil([this] { return app.canTap("retry"); }, 60000ms));
    }

    drive::Driver app;
};

struct FlyingTest : testing::Test {
    test::TemporaryFolder data;
};

TEST_F(FlyingTest, AFlightGoesFromTheMenuThroughTheShopToThePanelAndRestartsAfresh) {
    int score = 0;
    {
        FlyingGame game(data.path());
        game.toShop();
        game.toFlight();
        EXPECT_TRUE(game.app.canTap("pas"));
        FlightBot bot(game.app, 1);
        score = bot.fly(15);
        EXPECT_GE(score, 3) << "a bot that sees the columns passes pairs";
        bot.crash();
        game.toPanel();
        EXPECT_FALSE(game.app.canTap("pas")) << "the pause button goes with the run";
        EXPECT_TRUE(game.app.shows("NEW")) << "the first run of a new player is a record";
        EXPECT_TRUE(game.app.shows(fmt::format("{}+", score)));
        game.app.tap("retry");
        game.app.until("enter_gp");
        game.app.wait(1500ms);
        EXPECT_EQ(game.app.scene(), play);
        EXPECT_TRUE(game.app.shows("0"));
        EXPECT_TRUE(game.app.objects("column.upper").empty()) << "the first pair waits off the screen";
        game.app.exit();
        keepRecording(game.app, "KY");
    }
    const json box = readSave(data.path() / "status.json");
    EXPECT_EQ(box.at("r_hiscore"), score);
    EXPECT_EQ(box.at("r_ttlplay"), 1);
    EXPECT_EQ(box.at("r_ttlscr"), score);
    const int earned = box.at("r_ttlearncoins");
    EXPECT_GE(earned, score);
    EXPECT_EQ(box.at("cur_currency").at(0), 1500 + earned);
    const std::string board = readSave(data.path() / "savedData.json").at("ldb_KY1").dump();
    EXPECT_THAT(board, testing::HasSubstr(std::to_string(score)));
}

} // namespace
} // namespace qdl
