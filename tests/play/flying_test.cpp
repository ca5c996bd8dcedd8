#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "play/recordings.hpp"
#include "support/flight_bot.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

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
    explicit FlyingGame(const std::filesystem::path& data, int edition = 0, std::optional<std::string> language = {},
                        int seed = 1)
        : app({.app = "KY", .edition = edition, .language = std::move(language), .dataFolder = data},
              {.seed = static_cast<std::uint64_t>(seed)}) {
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

    /// From the menu, straight into a flight in a random outfit.
    void toRandomFlight() {
        app.tap("random");
        app.until("enter_gp");
        app.wait(1500ms);
    }

    /// From the menu, a random flight that one tap sends into the ground; returns in the crash's flash.
    void toCrash() {
        toRandomFlight();
        const FlightBot bot(app, 1);
        app.tap({160, 300}); // and down it goes, to the ground
        ASSERT_TRUE(app.runUntil([&bot] { return !bot.score(); }, 5000ms));
    }

    /// Once the menu has come, with its offers waved away.
    void backOnMenu() {
        app.until("enter_menu");
        app.wait(1500ms);
        waveAway();
    }

    /// A tap throws the resting monkey up.
    void expectATapToLift() {
        const double resting = app.objects("monkey").front().box.centre().y;
        app.tap({160, 300});
        app.frames(8);
        EXPECT_LT(app.objects("monkey").front().box.centre().y, resting - 20) << "the tap threw the monkey up";
    }

    /// Waits for the result panel's count and its buttons.
    void toPanel() {
        // The rate request may come over the panel, on its own schedule.
        const auto isOffered = [this] {
            return app.canTap("retry") || app.canTap("alert.1") || app.canTap("rate.later");
        };
        for (int offer = 0; offer < 3 && !app.canTap("retry"); ++offer) {
            ASSERT_TRUE(app.runUntil(isOffered, 60000ms));
            waveAway();
        }
        ASSERT_TRUE(app.canTap("retry"));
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

/// Leaves a flight from the pause menu that a tap or a suspend opened in the crash's flash, and flies again.
struct LeavingCrash {
    bool bySuspend;
    std::string_view button; ///< of the pause menu
};

class FlyingCrashes : public FlyingTest, public testing::WithParamInterface<LeavingCrash> {};

TEST_P(FlyingCrashes, APauseInTheCrashLeavesTheNextFlightHearingTaps) {
    FlyingGame game(data.path());
    game.toCrash();
    if (GetParam().bySuspend) {
        game.app.suspend();
        game.app.resume();
    } else {
        game.app.tap("pas");
    }
    game.app.wait(500ms);
    game.app.tap(std::string(GetParam().button));
    if (GetParam().button == "rtn") {
        game.backOnMenu();
        game.toRandomFlight();
    } else {
        game.app.until("enter_gp");
        game.app.wait(1500ms);
    }
    game.expectATapToLift();
}

INSTANTIATE_TEST_SUITE_P(, FlyingCrashes,
                         testing::Values(LeavingCrash{false, "rst"}, LeavingCrash{true, "rst"},
                                         LeavingCrash{false, "rtn"}),
                         [](const testing::TestParamInfo<LeavingCrash>& info) {
                             return std::string(info.param.bySuspend ? "Suspend" : "Pause") +
                                    (info.param.button == "rst" ? "ThenRestart" : "ThenMenu");
                         });

// The crash opens the panel a few frames on, whether or not the pause menu came up in the flash.
TEST_F(FlyingTest, APanelThatOpensUnderThePauseMenuWaitsBeneathItUntilTheResume) {
    FlyingGame game(data.path());
    game.toCrash();
    game.app.tap("pas");
    game.app.wait(500ms);
    ASSERT_TRUE(game.app.shows("Medal")) << "the panel has opened";
    EXPECT_TRUE(game.app.canTap("rsm"));
    EXPECT_FALSE(game.app.canTap("bonus.1")) << "the pause menu holds the panel beneath it";
    game.app.tap("rsm");
    game.toPanel();
    EXPECT_TRUE(game.app.canTap("bonus.1"));
}

// The pause menu's ways out end the pause themselves; the scene's own end must too, whatever else leaves it: here a
// way to the menu taken while the countdown after Resume still runs.
TEST_F(FlyingTest, APauseStillPendingWhenTheFlightEndsLeavesTheNextFlightHearingTaps) {
    FlyingGame game(data.path());
    game.toCrash();
    game.app.tap("pas");
    game.app.wait(500ms);
    game.app.tap("rsm");
    game.app.wait(1000ms);
    ASSERT_TRUE(game.app.shows("2")) << "the countdown runs";
    goToMenu(game.app.context());
    game.backOnMenu();
    game.toRandomFlight();
    game.expectATapToLift();
}

TEST_F(FlyingTest, ANameOver16BytesCanBeWornDownAndTheLastOneTakenComesBack) {
    {
        FlyingGame game(data.path(), 0, "ja");
        ASSERT_TRUE(game.app.shows("お名前を入れて下さい")); // 30 bytes
        game.app.tap("name");
        game.app.type("お名前を入れて下さいね"); // longer still: refused
        EXPECT_TRUE(game.app.shows("お名前を入れて下さい"));
        EXPECT_FALSE(game.app.shows("お名前を入れて下さいね"));
        game.app.tap("name");
        game.app.type("お名前を入れて"); // 21 bytes, but shorter
        EXPECT_TRUE(game.app.shows("お名前を入れて"));
        game.app.tap("name");
        game.app.type("Momo");
        game.app.exit();
    }
    EXPECT_EQ(readSave(data.path() / "savedData.json").at("unm_KY"), "Momo");
    FlyingGame again(data.path(), 0, "ja");
    EXPECT_TRUE(again.app.shows("Momo"));
}

/// Drags part row `slot` by `items` to the left, and lets go.
void turnRow(drive::Driver& app, int slot, int items) {
    const auto rows = app.buttons();
    const auto row = std::ranges::find(rows, fmt::format("row.{}", slot), &drive::SeenButton::name);
    ASSERT_NE(row, rows.end());
    const Vec2 start = row->box.centre();
    app.down(start);
    app.frames(1);
    app.move(start - Vec2{64.0 * items, 0});
    app.frames(1);
    app.up(start - Vec2{64.0 * items, 0});
    app.wait(500ms); // the snap
}

TEST_F(FlyingTest, TheShopSellsForCoinsAndGemsEquipsWhatItSoldAndKeepsItAll) {
    {
        FlyingGame game(data.path());
        game.toShop();
        EXPECT_FALSE(game.app.canTap("buy.1")) << "the head worn is owned";
        turnRow(game.app, 1, 1);
        ASSERT_TRUE(game.app.shows("300"));
        game.app.tap("buy.1");
        EXPECT_FALSE(game.app.canTap("buy.1"));
        turnRow(game.app, 1, 4); // item 6, for gems
        ASSERT_TRUE(game.app.shows("8"));
        game.app.tap("buy.1");
        turnRow(game.app, 2, 1); // a hat not owned: shown, and not worn
        EXPECT_TRUE(game.app.canTap("buy.2"));
        game.app.wait(2000ms);
        EXPECT_TRUE(game.app.shows("1200")) << "the coin counter comes down to the purse";
        EXPECT_TRUE(game.app.shows("7"));
        game.toFlight();
        game.app.exit();
    }
    const json box = readSave(data.path() / "status.json");
    EXPECT_THAT(box.at("cur_currency"), ElementsAre(1200, 7));
    EXPECT_THAT(box.at("cur_chrset"), ElementsAre(6, 1, 1, 1, 1, 1));
    const json& heads = box.at("cur_cprtset").at(0);
    EXPECT_EQ(heads.at(1).at("unlock"), 1);
    EXPECT_EQ(heads.at(5).at("unlock"), 1);
    EXPECT_EQ(heads.at(2).at("unlock"), 0);
}

/// The number of the item that the monkey wears in each slot, as the flight shows it.
std::vector<int> wornItems(const drive::Driver& app) {
    constexpr int slots = 5;
    constexpr int mostItems = 30;
    std::vector<int> worn;
    for (int slot = 1; slot <= slots; ++slot)
        for (int item = 1; item <= mostItems; ++item)
            if (!app.objects(fmt::format("item.{}.{}", slot, item)).empty())
                worn.push_back(item);
    return worn;
}

TEST_F(FlyingTest, ARandomOutfitWearsOnlyWhatIsOwnedAndIsWhatTheSaveHolds) {
    FlyingGame game(data.path());
    game.toShop();
    turnRow(game.app, 1, 1); // a second head
    game.app.tap("buy.1");
    game.toFlight();
    std::set<int> headsWorn;
    for (int visit = 0; visit < 8; ++visit) {
        game.app.tap("pas");
        game.app.wait(500ms);
        game.app.tap("rtn");
        game.backOnMenu();
        game.toRandomFlight();
        const std::vector<int> worn = wornItems(game.app);
        ASSERT_EQ(worn.size(), 5U) << "one item a slot";
        EXPECT_THAT(worn[0], testing::AnyOf(1, 2)) << "a head that is owned";
        EXPECT_THAT(std::vector(worn.begin() + 1, worn.end()), testing::Each(testing::AnyOf(1, 7)));
        headsWorn.insert(worn[0]);
        const json box = readSave(data.path() / "status.json");
        const auto saved = box.at("cur_chrset").get<std::vector<int>>();
        EXPECT_EQ(std::vector(saved.begin(), saved.begin() + 5), worn);
    }
    EXPECT_THAT(headsWorn, ElementsAre(1, 2)) << "each owned head comes up";
}

TEST_F(FlyingTest, SavedChoicesOutsideTheEditionStartAsTheFirst) {
    data.write("status.json", R"({"firstrun": 0, "cur_diffc": 4, "cur_chrset": ["x", 99, 2.5, 7, 1, 8],
                                  "cur_wld": 8})");
    FlyingGame game(data.path());
    game.app.tap("difficulty"); // the free edition has two: from the first to the second
    game.app.exit();
    const json box = readSave(data.path() / "status.json");
    EXPECT_EQ(box.at("cur_diffc"), 2);
    EXPECT_THAT(box.at("cur_chrset"), ElementsAre(1, 1, 1, 7, 1, 1));
    EXPECT_EQ(box.at("cur_wld"), 1);
}

/// A flight that the bot takes to `goal` before it lets go, and the panel's reading of its score and reward.
struct MedalFlight {
    int goal;
    int score; ///< at the crash: difficulty 4 gives 2 a pair
    int bonus;
    int gems;
};

struct MedalRun {
    int difficulty;
    /// Of flights that the bot passes: at the fourth difficulty an opening may lie higher than any tapping climbs to
    /// in time, and the bot, which sees one pair ahead, can be caught out by the next.
    int seed;
    std::array<MedalFlight, 5> flights; ///< none, bronze, silver, gold and crystal
};

void PrintTo(const MedalRun& run, std::ostream* out) {
    *out << "difficulty " << run.difficulty;
}

class FlyingMedals : public FlyingTest, public testing::WithParamInterface<MedalRun> {};

// A player who flies well earns every medal at every difficulty, and everything it earns and buys stays.
TEST_P(FlyingMedals, ABotThatSeesTheColumnsEarnsEachMedalAndItAllStays) {
    const MedalRun& run = GetParam();
    constexpr int startCoins = 4500; // of the paid edition
    constexpr int startGems = 45;
    constexpr int headPrice = 300;
    int coins = startCoins - headPrice;
    int gems = startGems;
    int best = 0;
    int total = 0;
    {
        FlyingGame game(data.path(), 1, {}, run.seed);
        game.app.tap("name");
        game.app.type("Momo");
        for (int step = 1; step < run.difficulty; ++step)
            game.app.tap("difficulty");
        game.toShop();
        turnRow(game.app, 1, 1);
        game.app.tap("buy.1");
        game.toFlight();
        for (const MedalFlight& flight : run.flights) {
            EXPECT_FALSE(game.app.objects("item.1.2").empty()) << "the monkey wears the head bought";
            FlightBot bot(game.app, run.difficulty);
            EXPECT_EQ(bot.fly(flight.goal), flight.score);
            bot.crash();
            game.toPanel();
            EXPECT_TRUE(game.app.shows(fmt::format("{}+{}", flight.score, flight.bonus)));
            coins += flight.score + flight.bonus;
            gems += flight.gems;
            best = std::max(best, flight.score);
            total += flight.score;
            game.app.tap("retry");
            game.app.until("enter_gp");
            game.app.wait(1500ms);
        }
        game.app.exit();
    }
    const json box = readSave(data.path() / "status.json");
    EXPECT_THAT(box.at("cur_currency"), ElementsAre(coins, gems));
    EXPECT_EQ(box.at("r_ttlearncoins"), coins - startCoins + headPrice);
    EXPECT_EQ(box.at("r_ttlearngems"), gems - startGems);
    EXPECT_EQ(box.at("r_hiscore"), best);
    EXPECT_EQ(box.at("r_ttlscr"), total);
    EXPECT_EQ(box.at("r_ttlplay"), std::ssize(run.flights));
    EXPECT_EQ(box.at("cur_diffc"), run.difficulty);
    EXPECT_THAT(box.at("cur_chrset"), ElementsAre(2, 1, 1, 1, 1, 1));
    EXPECT_EQ(box.at("cur_cprtset").at(0).at(1).at("unlock"), 1);
    const json board = readSave(data.path() / "savedData.json").at("ldb_KY1");
    ASSERT_EQ(board.size(), 20U);
    EXPECT_TRUE(
        std::ranges::is_sorted(board, std::greater{}, [](const json& row) { return row.at("score").get<int>(); }));
    EXPECT_TRUE(std::ranges::any_of(board, [best](const json& row) {
        return row.at("name") == "Momo" && row.at("score") == best;
    })) << board.dump();

    // After a restart: the board, the purse, the outfit and the difficulty are as they were left.
    FlyingGame again(data.path(), 1, {}, run.seed);
    EXPECT_TRUE(again.app.shows("Momo"));
    again.app.tap("leaderboard");
    again.app.until("enter_ldb");
    again.app.wait(1500ms);
    EXPECT_TRUE(again.app.shows(std::to_string(best)));
    again.app.tap("back");
    again.backOnMenu();
    again.toShop();
    EXPECT_TRUE(again.app.shows(std::to_string(coins)));
    EXPECT_TRUE(again.app.shows(std::to_string(gems)));
    EXPECT_FALSE(again.app.canTap("buy.1")) << "the head bought is owned";
    again.toFlight();
    EXPECT_FALSE(again.app.objects("item.1.2").empty()) << "and worn";
    FlightBot bot(again.app, run.difficulty);
    EXPECT_EQ(bot.fly(run.flights[1].goal), run.flights[1].score) << "at the difficulty chosen";
}

INSTANTIATE_TEST_SUITE_P(
    , FlyingMedals,
    testing::Values(
        MedalRun{1, 1, {{{14, 14, 1, 0}, {15, 15, 12, 0}, {30, 30, 47, 0}, {50, 50, 82, 0}, {75, 75, 152, 0}}}},
        MedalRun{2, 2, {{{14, 14, 2, 0}, {15, 15, 15, 0}, {30, 30, 54, 0}, {50, 50, 94, 0}, {75, 75, 173, 0}}}},
        MedalRun{3, 1, {{{14, 14, 4, 0}, {15, 15, 17, 0}, {30, 30, 61, 0}, {50, 50, 106, 0}, {75, 75, 193, 0}}}},
        MedalRun{4, 2, {{{14, 14, 5, 0}, {15, 16, 20, 0}, {30, 30, 68, 0}, {50, 50, 118, 0}, {100, 100, 229, 1}}}}),
    [](const testing::TestParamInfo<MedalRun>& info) { return fmt::format("Difficulty{}", info.param.difficulty); });

} // namespace
} // namespace qdl
