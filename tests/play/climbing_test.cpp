/*
 * Plays the climbing game through the driver, with ClimbBot choosing the columns, and checks the
 * end scene, the scores on disk, and runs that follow a pause, a suspend or a restart.
 * ClimbingGame owns one running app, while ClimbingTest owns the folder it saves to. Building a
 * second ClimbingGame on the same folder is therefore a restart with the data kept. Tests that
 * read the saved files call `exit` on the app first.
 */
#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"
#include "support/climb_bot.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace qdl {
namespace {

using testing::HasSubstr;

constexpr double currentRowY = ClimbBot::rowToClimb;

/// The climbing game from its menu, with a player who sees the wall.
class ClimbingGame {
public:
    explicit ClimbingGame(const std::filesystem::path& data) : app({.app = "Kfar", .dataFolder = data}) {
        app.wait(6000ms); // the menu's welcome advertisement
    }

    void start(std::string_view mode) { bot.start(mode); }
    void passIntro() { bot.passIntro(); }
    int climb(std::optional<int> mistake = {}, int most = 500) { return bot.climb(mistake, most); }

    drive::Driver app;
    ClimbBot bot{app};
};

// `parse` throws on a file that is missing or empty, so a save that was never written fails the
// test.
nlohmann::json readClimbSave(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

struct ClimbingTest : testing::Test {
    test::TemporaryFolder data;
};

TEST_F(ClimbingTest, AClassicClimbOf30TilesIsTimedFiledAndKeptOverARestart) {
    {
        ClimbingGame game(data.path());
        game.start("Classic");
        game.climb();
        ASSERT_TRUE(game.app.runUntil([&] { return game.app.scene() == "_cls.Kfar_govr"; }, 5000ms));
        EXPECT_TRUE(game.app.shows("New Record!!"));
        game.app.exit();
        keepRecording(game.app, "KfarClassic");
    }
    const auto box = readClimbSave(data.path() / "status.json");
    const double best = box.at("hscr_cls").get<double>();
    EXPECT_GT(best, 3);
    EXPECT_LT(best, 10);
    // The board is searched as text, so the check does not depend on its layout. Both numbers are
    // printed by the same library and so have the same spelling.
    const std::string board = readClimbSave(data.path() / "savedData.json").at("ldb_Kfar1").dump();
    EXPECT_THAT(board, HasSubstr(nlohmann::json(best).dump())); // filed with the time it took

    ClimbingGame again(data.path());
    again.start("Classic");
    // A slip ends this run early: its short time must not replace the one on file.
    again.climb(1);
    ASSERT_TRUE(again.app.runUntil([&] { return again.app.scene() == "_cls.Kfar_govr"; }, 5000ms));
    EXPECT_TRUE(again.app.shows("Failed!"));
    EXPECT_FALSE(again.app.shows("New Record!!"));
}

TEST_F(ClimbingTest, EachTimedModeEndsByItsClockAndKeepsItsBest) {
    for (const std::string_view mode : {"Arcade", "Zen", "Relay"}) {
        // Each mode runs in a new app on the same folder, and the bests are read after the last
        // one, so a mode that wiped out another's entry would be caught.
        ClimbingGame game(data.path());
        game.start(mode);
        const int climbs = game.climb({}, mode == "Relay" ? 60 : 500);
        if (mode == "Relay") // a good climber never runs out: end it by a slip
            game.climb(1);
        ASSERT_TRUE(game.app.runUntil([&] { return game.app.scene() == "_cls.Kfar_govr"; }, 5000ms)) << mode;
        EXPECT_TRUE(game.app.shows(mode)) << mode;
        EXPECT_GT(climbs, 20) << mode;
        game.app.exit();
        keepRecording(game.app, fmt::format("Kfar{}", mode));
    }
    const auto box = readClimbSave(data.path() / "status.json");
    EXPECT_GT(box.at("hscr_acd").get<int>(), 20);
    EXPECT_GT(box.at("hscr_zen").get<int>(), 20);
    EXPECT_GT(box.at("hscr_rly").get<int>(), 20);
}

TEST_F(ClimbingTest, TouchesFasterThanTheWallNeverReachARowBeforeItIsRefilled) {
    ClimbingGame game(data.path());
    game.start("Classic");
    // Every climbable tile in sight, from the row to climb upwards: one touch a frame climbs them all.
    std::vector<std::pair<double, int>> ahead;
    // Rows further up have a smaller y, and the extra 1 leaves room for rounding. `substr(10)`
    // cuts off "climbable." and leaves the column.
    for (const auto& button : game.app.buttons())
        if (button.name.starts_with("climbable.") && button.box.centre().y <= currentRowY + 1)
            ahead.emplace_back(-button.box.centre().y, std::stoi(button.name.substr(10)));
    // The heights are stored negated, so sorting puts the lowest row first: 700 and 500 become
    // -700 and -500.
    std::ranges::sort(ahead);
    ASSERT_GE(ahead.size(), 4U);
    int finger = 0;
    const auto touch = [&](int column) {
        // Columns are 80 wide and count from 1, so column 2 is touched at x = 120. Every touch
        // goes to the height of the current row, whichever row its tile was seen in, and has a
        // finger number of its own.
        game.app.down({(column - 0.5) * 80, currentRowY}, ++finger);
        game.app.up({(column - 0.5) * 80, currentRowY}, finger);
    };
    for (const auto& [height, column] : ahead) // all in one frame
        touch(column);
    // The row above the last one is a start row that the wall has not yet recycled: a touch on it does nothing.
    touch(1);
    game.app.wait(2000ms);
    EXPECT_EQ(game.app.scene(), "_cls.Kfar_gp");
    // The counter equals the number of tiles seen, so no touch was dropped and the extra one did
    // not count.
    EXPECT_TRUE(game.app.shows(std::to_string(ahead.size())));
}

TEST_F(ClimbingTest, ASuspendDuringTheEndLeavesTheNextRunsClockRunning) {
    ClimbingGame game(data.path());
    game.start("Arcade");
    game.climb(3);
    game.app.suspend();
    game.app.resume(); // asks for the pause menu, which the end does not wait for
    game.app.until("enter_govr", 5000ms);
    game.app.wait(1500ms);
    game.app.tap("retry");
    game.passIntro();
    game.climb({}, 5);
    game.app.wait(1000ms);
    // The clock runs down from 10, so five climbs and a second of waiting bring it to 8 and a
    // fraction.
    EXPECT_TRUE(game.app.shows("8.")) << "the clock stood still";
}

TEST_F(ClimbingTest, TheColumnKeysClimbAsTouchesDoAndWaitOutAPause) {
    ClimbingGame game(data.path());
    game.start("Arcade");
    game.app.tap("pas");
    game.app.wait(500ms);
    for (const char key : {'d', 'f', 'j', 'k'}) // under the pause menu: three of them would be slips
        game.app.key(key);
    game.app.tap("rsm");
    game.app.wait(4000ms); // the count-down
    for (int climb = 0; climb < 10; ++climb) {
        // Columns 1 to 4 map to d, f, j and k: column 3 gives index 2, the j.
        game.app.key("dfjk"[game.bot.climbableColumn() - 1]);
        game.app.frames(6);
    }
    EXPECT_EQ(game.app.scene(), "_cls.Kfar_gp");
    EXPECT_TRUE(game.app.shows("10")) << "the counter";
}

/// Stops a run after so many climbs (0: before the first), by the pause button or by a suspend.
struct Interruption {
    int climbs;
    bool bySuspend;
};

class ClimbingInterruptions : public ClimbingTest, public testing::WithParamInterface<Interruption> {};

TEST_P(ClimbingInterruptions, APauseAndARetryFromItLeaveARunThatPlaysOn) {
    ClimbingGame game(data.path());
    game.start("Arcade");
    game.climb({}, GetParam().climbs);
    if (GetParam().bySuspend) {
        // No tap on "pas" is needed here: the resume brings up the pause menu by itself, and both
        // ways go on to its "rst".
        game.app.suspend();
        game.app.resume();
    } else {
        game.app.tap("pas");
    }
    game.app.wait(500ms);
    game.app.tap("rst");
    game.passIntro();
    // A counter carried over from the interrupted run would show: after 7 climbs it would read 11
    // here, not 4.
    EXPECT_EQ(game.climb({}, 4), 4);
    EXPECT_TRUE(game.app.shows("4")) << "the counter";
    game.app.wait(1000ms);
    EXPECT_FALSE(game.app.shows("10.00")) << "the clock stands";
}

INSTANTIATE_TEST_SUITE_P(, ClimbingInterruptions,
                         testing::Values(Interruption{0, false}, Interruption{1, true}, Interruption{7, false},
                                         Interruption{12, true}),
                         [](const testing::TestParamInfo<Interruption>& info) {
                             // Gives names such as SuspendAfter12. GoogleTest needs them to be
                             // unique, so the same kind and count cannot be listed twice.
                             return std::string(info.param.bySuspend ? "SuspendAfter" : "PauseAfter") +
                                    std::to_string(info.param.climbs);
                         });

TEST_F(ClimbingTest, TheNameKeepsTo16BytesYetALongerOneCanBeShortenedAndItOutlivesARestart) {
    {
        ClimbingGame game(data.path());
        game.app.tap("name");
        game.app.type("Banana Jones of the Jungle"); // 26 bytes: undone
        EXPECT_FALSE(game.app.shows("Banana Jones of the Jungle"));
        game.app.tap("name");
        game.app.type("Bananas");
        EXPECT_TRUE(game.app.shows("Bananas"));
        game.app.exit();
    }
    EXPECT_EQ(readClimbSave(data.path() / "savedData.json").at("unm_Kfar"), "Bananas");
    ClimbingGame again(data.path());
    EXPECT_TRUE(again.app.shows("Bananas"));
}

TEST_F(ClimbingTest, ABoardNumberOutOfRangeOpensTheFirstBoard) {
    // Written before the app is built, so that the launch finds it like a save from an earlier
    // run.
    data.write("savedData.json", R"({"ldbid_Kfar": 9})");
    ClimbingGame game(data.path());
    game.app.tap("leaderboard");
    game.app.until("enter_ldb", 5000ms);
    game.app.wait(1500ms);
    EXPECT_TRUE(game.app.shows("3.75")); // the first row of the Classic board
}

} // namespace
} // namespace qdl
