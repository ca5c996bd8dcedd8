/*
 * Buys arcade games through the menu, lets ArcadeBot play them, and checks that the purse
 * afterwards matches the closing alert. In ArcadeVisit, `buy` sets the game, the room and the
 * random stream directly, so a test chooses what the menu would have drawn; ArcadeFromTheMenu
 * instead searches launch seeds for the wanted game. Both need the bot to stop at the closing
 * alert, where `purseOnAlert` reads the prizes before a tap on "ok" closes it. Other tests cover
 * an exit during the pay-out and rooms that cannot be played.
 */
#include "core/sheep_arcade.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "framework/maps/map_paths.hpp"
#include "modes/arcade/incidents.hpp"
#include "play/arcade_bot.hpp"
#include "play/recordings.hpp"
#include "support/printers.hpp"
#include "support/sketched_room.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qdl {
namespace {

using enum ModeCode;

constexpr int price = 5;
/// Past them, a test's own rooms.
constexpr int mostRooms = std::ranges::max(sheep::tArcadeCodes, {}, &ArcadeRow::rooms).rooms;

/// How many seeds a search tries before it fails: many times what the rarest draw needs, so that a change which
/// makes the draw impossible fails here with its reason rather than searching on.
constexpr std::uint64_t seedsToTry = 1000;
constexpr std::uint64_t launchesToTry = 100;

/// A stream of chance whose first draw is `incident`.
Random streamFor(int incident, std::uint64_t first) {
    // The trial stream has spent its first draw, so a fresh one with the same seed is returned.
    // Starting at 1000 * room, as `buy` does, gives room 1 the seeds 1000 to 1999 and room 2 those
    // from 2000, so no two rooms share one.
    for (std::uint64_t seed = first; seed < first + seedsToTry; ++seed)
        if (Random trial(seed); drawIncident(trial) == incident)
            return Random(seed);
    throw std::runtime_error("no seed from " + std::to_string(first) + " on draws incident " +
                             std::to_string(incident));
}

/// The alert is in front, and ends with its tokens and then its coins.
Purse purseOnAlert(const drive::Driver& app) {
    const auto texts = app.texts();
    // Read from the end, so the texts before the two numbers do not matter. `std::stoi` throws if
    // either text does not begin with a number.
    return {.coins = std::stoi(texts.back().text), .tokens = std::stoi(texts.at(texts.size() - 2).text)};
}

/// The snake app, in its menu, with tokens for many games.
class ArcadeVisit : public testing::Test {
protected:
    ArcadeVisit() {
        app.context().saveBox.purse().tokens = 100;
        app.tap("language.en");
        reachMenu();
    }

    // `ASSERT_TRUE` leaves only the function it stands in, so a menu that never comes is reported
    // here while the caller runs on.
    void reachMenu() {
        app.until("enter_menuMain");
        ASSERT_TRUE(app.runUntil([this] { return app.canTap("arcade"); }));
    }

    /// As an impatient player does: two taps on the menu's button in one frame, and another while the menu fades out.
    void buy(ModeCode game, int room, int incident = 1, bool tapsWhileFading = true) {
        constexpr int fadingFrames = 9; // 150 ms
        const auto buttons = app.buttons();
        const Vec2 button = std::ranges::find(buttons, "arcade", &drive::SeenButton::name)->box.centre();
        app.context().GM.ArcadeMode = game; // as the menu would have drawn them
        app.context().GM.indexArcadeMap = room;
        // Set once the menu is up and just before the taps, so that draws made on the way to the
        // menu do not use up the one that gives `incident`.
        app.platform().random = streamFor(incident, 1000 * room);
        app.platform().random.pin();
        for (int tap = 0; tap < 2; ++tap) {
            app.down(button);
            app.up(button);
        }
        if (!tapsWhileFading)
            return;
        app.frames(fadingFrames);
        app.down(button);
        app.up(button);
    }

    // What a restart would find, as against `saveBox.purse()`, which is the state in memory. A
    // missing key throws.
    Purse purseOnDisk() const {
        const auto progress = nlohmann::json::parse(saves.read("status.json")).at("ybd");
        return {progress.at("coins"), progress.at("tokens")};
    }

    // Both folders come before `app`, which takes their paths when it is built. Members are
    // destroyed in reverse order, so the app goes first.
    test::TemporaryFolder saves;
    test::TemporaryFolder rooms;
    drive::Driver app{{.app = "Ydov", .dataFolder = saves.path(), .assetFolder = rooms.path()}};
};

class ArcadeGames : public ArcadeVisit, public testing::WithParamInterface<ModeCode> {};

TEST_P(ArcadeGames, EveryRoomAndIncidentEndsAndPaysWhatTheAlertShows) {
    const auto incidentNames = app.context().texts.listOfMode(GetParam(), "incd");
    Purse allWon;
    for (int room = 1; room <= arcadeRow(GetParam()).rooms; ++room) {
        SCOPED_TRACE(mapFileName(GetParam(), room));
        // The rooms take the incidents in turn, from 1 and starting over after `incidentCount`.
        // The list of names counts from 0, hence `incident - 1` below.
        const int incident = (room - 1) % incidentCount + 1;
        const Purse before = purseOnDisk();
        buy(GetParam(), room, incident);
        app.tap("ok");
        app.wait(300ms);
        ASSERT_TRUE(app.shows(incidentNames.at(incident - 1)));
        EXPECT_THAT(app.state().missing, testing::IsEmpty());

        ASSERT_TRUE(ArcadeBot(app).playToClosingAlert());
        const Purse won = purseOnAlert(app);
        app.tap("ok");
        reachMenu();
        // One price is charged although `buy` taps three times. With 100 tokens before and 3 won,
        // 98 must be on disk.
        EXPECT_EQ(purseOnDisk(), (Purse{before.coins + won.coins, before.tokens + won.tokens - price}));
        allWon = {allWon.coins + won.coins, allWon.tokens + won.tokens};
    }
    // No single game is required to pay both coins and tokens; only the sums over all rooms must
    // be above zero.
    EXPECT_GT(allWon.coins, 0);
    EXPECT_GT(allWon.tokens, 0);
    EXPECT_THAT(app.state().missing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ArcadeGames, testing::ValuesIn(arcadeGames),
                         [](const auto& test) { return std::string(spelling(test.param)); });

/// A first launch of the snake app, on the first seed whose menu draws `game` for the next visit to the arcade.
std::unique_ptr<drive::Driver> launchDrawing(ModeCode game) {
    for (std::uint64_t seed = 1; seed <= launchesToTry; ++seed) {
        auto app = std::make_unique<drive::Driver>(LaunchOptions{.app = "Ydov"}, drive::Simulation{.seed = seed});
        app->tap("language.en");
        app->until("enter_menuMain");
        // The menu has drawn its game by the time it is entered, so a seed that drew another is
        // given up without playing.
        if (app->context().GM.ArcadeMode == game)
            return app;
    }
    throw std::runtime_error("no launch of " + std::to_string(launchesToTry) + " draws " + std::string(spelling(game)) +
                             " for the arcade");
}

class ArcadeFromTheMenu : public testing::TestWithParam<ModeCode> {};

TEST_P(ArcadeFromTheMenu, AVisitBoughtWithTheFirstTokensPaysWhatTheAlertShows) {
    const auto app = launchDrawing(GetParam());
    const Purse before = app->context().saveBox.purse();
    app->tap("arcade");
    app->tap("ok");
    ASSERT_TRUE(ArcadeBot(*app).playToClosingAlert());
    const Purse won = purseOnAlert(*app);
    app->tap("ok");
    app->until("enter_menuMain");
    EXPECT_EQ(app->context().saveBox.purse(), (Purse{before.coins + won.coins, before.tokens + won.tokens - price}));
    EXPECT_THAT(app->state().missing, testing::IsEmpty());
    keepRecording(*app, spelling(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, ArcadeFromTheMenu, testing::ValuesIn(arcadeGames),
                         [](const auto& test) { return std::string(spelling(test.param)); });

TEST_F(ArcadeVisit, ClosingTheAppDuringThePayOutLosesThePrizes) {
    const Purse before = purseOnDisk();
    buy(ABln, 1);
    app.tap("ok");
    EXPECT_FALSE(ArcadeBot(app).playToClosingAlert(3s));
    EXPECT_FALSE(app.canTap("pas"));
    // Coins grow in memory before they reach the disk. Exiting at the first gain catches the
    // pay-out under way: the price is already saved, the prizes are not.
    ASSERT_TRUE(app.runUntil([&] { return app.context().GM.cur_currency.coins > before.coins; }));
    app.exit();
    EXPECT_EQ(purseOnDisk(), (Purse{before.coins, before.tokens - price}));
}

TEST_F(ArcadeVisit, AnUnfitRoomIsNamedOnTheConsoleAndTheTokensComeBack) {
    struct Case {
        ModeCode game;
        std::string file;
        std::string_view complaint;
    };
    const auto withBlockSize = [](const char* size) { return SketchedRoom{slotRoom().tiles, {{"tsfix", size}}}.tmx(); };
    // The first complaint contains a room number. The cases are numbered from `mostRooms + 1`, so
    // 9 holds only while the longest game has 8 rooms.
    const std::vector<Case> cases{
        {ASlt, "<map", "mapASlt9.tmx"},
        {ASlt, SketchedRoom{}.tmx(), R"(no "slot" cell)"},
        {ASlt, slotRoom().with({{9, 7}, {{"gadget", "slot"}}}).tmx(), R"(1 "coin-in" cells for 2 machines)"},
        {ASlt, withBlockSize("0"), R"(tsfix is "0")"},
        {ASlt, withBlockSize("big"), R"(tsfix is "big")"},
        {ASlt, slotRoom().with({{3, 3}, {{"rndprop", "edge"}, {"edge_group", "6"}}, arcade::decorationLayer}).tmx(),
         "edge_group"},
        {ASlt, slotRoom().with({{3, 3}, {{"rndprop", "base"}}, arcade::backdropLayer}).tmx(), "base_group"},
        {AGsp, capsuleRoom(0).tmx(), R"(no "gashapon" cell)"},
        {AGsp, capsuleRoom(2).with({{10, 10}, {{"cmdmv", "turn"}}, arcade::markerLayer}).tmx(), "has no cmdmv"},
        {AGsp, capsuleRoom(2).with({{18, 7}, {{"gadget", "knob"}}}).tmx(), R"(1 "reward-out" cells for 2 machines)"},
        {ABln, balloonRoom(0).tmx(), R"(no "blntype" cell)"},
        {ABln, balloonRoom(2).with({{14, 10}, {}, arcade::markerLayer}).tmx(), R"(no "bunny" cell)"},
        {APaw, boardRoom(0).tmx(), R"(no "brdtype" cell)"},
        {APaw, boardRoom(2).with({{2, 2}, {{"brdtype", "random"}}}).tmx(), "(2, 2) lies off the screen"},
    };
    const Purse before = purseOnDisk();
    int room = mostRooms;
    for (const auto& [game, file, complaint] : cases) {
        SCOPED_TRACE(complaint);
        rooms.write("_imgYRBlia/" + mapFileName(game, ++room), file);
        buy(game, room, 1, false); // An unfit room is left so soon that a later tap would buy again.
        reachMenu();
        EXPECT_TRUE(app.hasPrinted(complaint));
        EXPECT_EQ(purseOnDisk(), before);
    }
    // One entry for each case: a purchase that never left the menu, or one made twice, would
    // change the count.
    EXPECT_EQ(app.timesLogged("enter_arcade"), std::ssize(cases));
}

} // namespace
} // namespace qdl
