/*
 * Runs the whole app through the driver, by direct calls and by text commands, and checks what it
 * taps, logs, answers and photographs. Buttons made here log their own name when released, as an
 * event line on the console; that is how `timesLogged` and `until` learn of a tap. Time passes
 * only in frames, 60 to the second, so the frame numbers in the answers are exact. Most tests
 * share a fixture that has already run for two seconds.
 */
#include "drive/driver.hpp"
#include "drive/protocol.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/event_log.hpp"
#include "platform/base/error.hpp"
#include "platform/display/image.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/widget_button.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace qdl::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The tests build their own screen, in front of whatever the app shows.
struct DriverTest : testing::Test {
    // Two seconds are 120 frames, the number that the command tests below expect in their answers.
    DriverTest() { game.wait(2s); }

    void addButton(Group& parent, Vec2 position, const std::string& name) {
        const auto button = parent.makeAt<WidgetButton>(position, Sheet{"_imgThemeYRB/thmshYRB_btn.png", 48, 48}, 1);
        button->name = name;
        button->onEvent = [this, name](TouchPhase phase) {
            // A tap has a beginning and an end; counting the end alone logs it once.
            if (phase == TouchPhase::ended)
                log(name);
        };
    }

    void log(const std::string& event) { game.platform().console.line(std::string(eventLinePrefix) + event); }

    std::vector<std::string> answersTo(const std::string& script, drive::OnFailure onFailure) {
        std::vector<std::string> answers;
        std::istringstream input(script);
        drive::runCommands(
            game, input, [&](std::string_view line) { answers.emplace_back(line); }, onFailure);
        return answers;
    }

    drive::Driver game;
    // Must stay below `game`, from which it is initialised.
    Handle<Group> root = game.platform().stage.root();
};

TEST_F(DriverTest, ATapByNameWaitsForTheButtonAndScrollsToIt) {
    // The window is 200 high, so the button at 100 shows and the one at 900 has to be scrolled to.
    const auto view = root->makeAt<ScrollView>({240, 160}, ScrollViewOptions{.size = {200, 200}});
    addButton(*view->content(), {100, 100}, "near");
    addButton(*view->content(), {100, 900}, "far");
    EXPECT_TRUE(game.canTap("near"));
    EXPECT_FALSE(game.canTap("far"));

    game.platform().device.setActivityIndicator(true);
    EXPECT_FALSE(game.canTap("near"));
    // The indicator blocks every tap, and nothing turns it off while this one waits. The single
    // "far" counted at the end shows that the failed tap pressed nothing.
    EXPECT_THROW(game.tap("far"), Error);

    // The timer runs on the game's own frames, which pass while `tap` waits. Its patience has to
    // exceed these 3 seconds.
    game.platform().plain.after(root, 3s, [this] { game.platform().device.setActivityIndicator(false); });
    game.tap("far");
    EXPECT_EQ(game.timesLogged("far"), 1);
}

TEST_F(DriverTest, UntilLooksBackToTheStartOfTheLastInputOrUntil) {
    addButton(*root, {100, 100}, "pressed");
    log("before the tap");
    game.tap("pressed");
    // The tap began a new stretch of the log, and the line written before it lies outside.
    EXPECT_THROW(game.until("before the tap", 1s), Error);

    game.tap("pressed");
    // No time is needed, as the tap itself logged the event. This successful call then begins a
    // stretch of its own, so the same event is not found a second time.
    EXPECT_NO_THROW(game.until("pressed", 0ms));
    EXPECT_THROW(game.until("pressed", 1s), Error);

    game.platform().plain.after(root, 100ms, [this] { log("on the way"); });
    game.platform().plain.after(root, 200ms, [this] { log("goal"); });
    EXPECT_NO_THROW(game.until("goal", 1s));
    // It was logged at 100 ms, while the wait for "goal" was running, and so lies within that
    // wait's stretch.
    EXPECT_NO_THROW(game.until("on the way", 0ms));
}

TEST_F(DriverTest, StateTellsOfBlankButtonsAndOfEachCallOnce) {
    addButton(*root, {100, 100}, "blank");
    // The button was added last, so it is the last child. Its sheet has nothing drawn in frame 2.
    root->children().back().as<Image>()->showFrame(2);
    game.platform().device.openURL("https://example.test/");

    const drive::State state = game.state();
    EXPECT_THAT(state.missing, ElementsAre(HasSubstr("frame 2 of 48 x 48 is blank")));
    EXPECT_THAT(state.device, Contains(testing::Field(&drive::DeviceCall::call, "openURL")));
    // Reading the state takes the calls out of the list, so a second reading finds none.
    EXPECT_TRUE(game.state().device.empty());
}

TEST_F(DriverTest, StateListsTheLatestCallsOfALongRunOldestFirst) {
    constexpr int calls = 1500;
    for (int call = 1; call <= calls; ++call)
        game.platform().device.openURL(fmt::format("https://example.test/{}", call));

    const std::vector<drive::DeviceCall> listed = game.state().device;
    ASSERT_EQ(listed.size(), 1000);
    // Of 1500 calls the last 1000 are kept: 1500 - 1000 + 1 = 501 is the oldest.
    EXPECT_EQ(listed.front().arguments, (Fields{{"link", "https://example.test/501"}}));
    EXPECT_EQ(listed.back().arguments, (Fields{{"link", "https://example.test/1500"}}));
    EXPECT_TRUE(game.state().device.empty());
}

TEST(UnrecordedDriverTest, ARunThatKeepsNoScriptSaysSo) {
    drive::Driver game({}, {.keepsScript = false});
    game.tap({10, 10});
    EXPECT_THROW(game.script(), Error);
}

/// The tools kill sittings that save where they are told: those leave no folder of their own behind.
TEST(UnrecordedDriverTest, MakesAFolderForItsSavesOnlyWhereItIsToldOfNone) {
    // Both folders are made before TMPDIR is changed, so neither lies inside the place that is
    // checked for being empty.
    const TemporaryFolder temporary;
    const TemporaryFolder saves;
    // Copied into a string, because a later `setenv` may invalidate the pointer that `getenv`
    // returned.
    const std::optional<std::string> before =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    {
        const drive::Driver told({.dataFolder = saves.path()}, {.keepsScript = false});
        EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
    }
    {
        const drive::Driver untold({}, {.keepsScript = false});
        EXPECT_FALSE(std::filesystem::is_empty(temporary.path()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "a driver takes its own folder away at its end";
    if (before)
        ::setenv("TMPDIR", before->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

TEST_F(DriverTest, TheCalendarMovesWithTheFrames) {
    game.setDate({2026, 12, 31, 23, 59, 59});
    // 60 frames are one second, which carries 23:59:59 over into the new day, month and year.
    game.frames(60);
    EXPECT_EQ(game.platform().device.localDate(), (Date{2027, 1, 1}));
}

TEST_F(DriverTest, ABadCommandIsExplainedAndDoesNothing) {
    const std::pair<std::string, const char*> reasonByCommand[] = {
        {"jump", "unknown command"},
        {"\xff", "unknown command"},
        {"frames", "usage: frames N"},
        {"frames -1", "negative"},
        {"frames 5 6", "too many"},
        {"wait nan", "not a valid number"},
        {"tap 1 x", "not a valid number"},
        {"swipe ud", "not a direction"},
        {"type Dolly", "no text field"},
        {"date 2026-02-30T10:00:00", "not a date"},
        {"cells 99 solid", "no map is shown"},
        {"shot /no/such/folder/a.png", "cannot write /no/such/folder/a.png"},
    };
    std::string script;
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [command, reason] : reasonByCommand) {
        script += command + "\n";
        const auto start = fmt::format(R"(= {{"ok":false,"frame":120,"error":"line {}: )", expected.size() + 1);
        expected.push_back(AllOf(StartsWith(start), HasSubstr(reason)));
    }
    EXPECT_THAT(answersTo(script, drive::OnFailure::goOn), testing::ElementsAreArray(expected));
    EXPECT_EQ(game.timesLogged("app_exit"), 1);
}

TEST_F(DriverTest, AScriptEndsAtItsFirstFailure) {
    EXPECT_THAT(answersTo("# note\n\nframes 2\r\nuntil never 50\nframes 1\n", drive::OnFailure::stop),
                ElementsAre(R"(= {"ok":true,"frame":122})", HasSubstr(R"("frame":125,"error":"line 4)")));
}

TEST(ShotTest, TwoAppsSideBySideGiveTheSameBytes) {
    TemporaryFolder folder;
    drive::Driver first;
    drive::Driver second;
    for (drive::Driver* game : {&first, &second}) {
        game->platform().device.showAlert({.title = "Baa"});
        game->wait(1s);
    }
    // An extra picture from one app alone shows that taking one does not alter the next.
    second.shot(folder.path() / "unused.png");
    first.shot(folder.path() / "1.png");
    second.shot(folder.path() / "2.png");
    // Compared outside the matcher, so that a failure does not print two pictures' bytes.
    EXPECT_TRUE(folder.read("1.png") == folder.read("2.png"));
}

} // namespace
} // namespace qdl::test
