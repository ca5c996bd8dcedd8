/*
 * Starts whole apps on a fake platform and checks what they leave behind: saved files, the first
 * scene, sounds, notices, log lines and requests. The fixture is itself the fake platform, so a
 * test first sets the device, the date or the files, then calls start(), which builds the App and
 * returns its Context. Whatever start-up reads must be in place before that call. Afterwards the
 * tests drive the app by hand with frames, system events and direct calls.
 */
#include "app/app.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "framework/maps/map_paths.hpp"
#include "framework/rewards/reward_dates.hpp"
#include "framework/spare/web_analytics.hpp"
#include "framework/ui/number_change.hpp"
#include "framework/util/checks.hpp"
#include "platform/base/error.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl::test {
namespace {

using namespace testing;

struct StartUp : Test, FakePlatform {
    // Plain scenes under the two names that start-up asks for in these tests are enough, because
    // only the name of the current scene is read.
    StartUp() {
        for (const auto* name : {"_cls.SysStn_scn", "_cls.YRBlia_menu"})
            platform.scenes.add(name, [](const SceneEntry& entry) { return std::make_unique<Scene>(entry); });
    }

    // The App lives in the optional, and emplace destroys an earlier one first, so a Context from
    // a previous call must not be used after a second call.
    Context& start(const AppOptions& options = {}) { return app.emplace(platform, options).context(); }
    nlohmann::json stored(const std::string& file) const { return nlohmann::json::parse(data.read(file)); }

    /// The name of the scene that start-up asked for.
    std::string firstScene() {
        // One frame runs first, so that the scene asked for during start-up has had its turn to
        // become the current one.
        frames(1);
        return platform.scenes.currentName();
    }

    std::optional<App> app;
    std::vector<std::string> notices;
    Owner owner;
    // The listener is added while the fixture is built, before start(), so a notice shown during
    // start-up is caught too.
    Ticket noticeWatch =
        platform.device.callListeners.add(owner, [this](const std::string& call, const Fields& fields) {
            if (call == "showNotice")
                notices.push_back(fields.at("text"));
        });
};

TEST_F(StartUp, AFirstStartFillsBothFilesAndAsksForTheLanguage) {
    // Set before start(), because the default player name is stored in the language chosen there;
    // plain "zh" gives the traditional characters.
    host.device.language = "zh";
    const Context& context = start();
    EXPECT_EQ(stored("status.json")["username"], "請輸入玩家名稱");
    EXPECT_THAT(stored("savedData.json"), SizeIs(9));
    EXPECT_EQ(context.boards.rows(AppCode::YRBlia, 3).at(19).score, 5);
    EXPECT_EQ(firstScene(), "_cls.SysStn_scn");
}

TEST_F(StartUp, ALaterStartBringsBackTheLanguageAndTheTypedName) {
    // A firstrun of 0 marks a later start. The typed name comes from the other file and holds the
    // marks of both fmt and printf, so it would not come back whole if it were used as a format
    // string.
    data.write("status.json", R"({"firstrun": 0, "lngset": "ja"})");
    data.write("savedData.json", R"({"unm_Ydov": "{}%s"})");
    const Context& context = start();
    EXPECT_EQ(context.texts.get("System", "language"), "日本語");
    EXPECT_EQ(context.GM.usr_name, "{}%s");
    EXPECT_EQ(firstScene(), "_cls.YRBlia_menu");
}

TEST_F(StartUp, EverySoundOfTheTableIsBaked) {
    const auto& sounds = start().GM.taud.sounds();
    // The count also guards the loop below, which would pass on an empty table.
    EXPECT_THAT(sounds, SizeIs(87));
    for (const auto& [name, sound] : sounds)
        EXPECT_TRUE(assets.exists(sound.file)) << name;
}

/// The platformer borrows the sheep's sounds and a flock's names, and has no boards to seed.
TEST_F(StartUp, ThePlatformerTakesTheSheepSoundsAndANewRosterButNoSeedScores) {
    const Context& context = start({.app = "Kmur2"});
    const auto& sounds = context.GM.taud.sounds();
    for (const auto* name : {"menu", "trans2", "click", "bgmtest", "applause", "fall1", "flippageL"})
        EXPECT_TRUE(sounds.contains(name)) << name;
    for (const auto& [name, sound] : sounds) {
        EXPECT_TRUE(assets.exists(sound.file)) << name;
        EXPECT_THAT(sound.file, HasSubstr("_audYRBlia/")) << name;
    }
    EXPECT_THAT(context.GM.ldb_nm, SizeIs(20));
    EXPECT_THAT(context.GM.ldb_scr, IsEmpty());
    EXPECT_THAT(context.boards.rows(AppCode::YRBlia, 1), IsEmpty());
}

TEST_F(StartUp, BadOptionsAreRefusedBeforeAnythingIsSaved) {
    // If the App's constructor throws, emplace leaves the optional empty, so each case starts
    // afresh. The debug name differs from the known one in case alone, and the message must give
    // the spelling ShowFPS.
    for (const auto& [options, fault] :
         std::vector<std::pair<AppOptions, std::string>>{{{.app = "KYP"}, "unknown app"},
                                                         {{.edition = 3}, "unknown edition"},
                                                         {{.debug = {"ShowFps"}}, "ShowFPS"},
                                                         {{.app = "KV"}, "no scenes"}})
        EXPECT_THAT([&] { start(options); }, ThrowsMessage<Error>(HasSubstr(fault)));
    // Asked once after all four refusals, so one file written by any of them fails the test.
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(StartUp, TwoAppsLiveSideBySideButNotInOneFolder) {
    const Context& snake = start();
    // A second fake platform brings a data folder of its own, which is what lets both apps live at
    // once.
    FakePlatform other;
    App blue(other.platform, {.app = "YRBlia", .edition = 2});
    EXPECT_THAT(std::tuple(snake.GM.appname, snake.build.ADS_ON), FieldsAre("Yorbel Dador", true));
    EXPECT_THAT(std::tuple(blue.context().GM.appname, blue.context().build.ADS_ON),
                FieldsAre("Yorbel Land BLUE", false));
    // The App from start() is still alive on this platform's folder, so another one there is
    // refused.
    EXPECT_THROW(App(platform, {}), Error);
}

TEST_F(StartUp, ProgressThatCannotBeReadIsToldOnTheScreenAndNeverSavedOver) {
    // On Linux, reading this file from its start fails with an input/output error, since nothing
    // is mapped at address zero. That gives a file which exists but cannot be read, even where the
    // tests run as root and permission bits would not stop them.
    std::filesystem::create_symlink("/proc/self/mem", data.path() / "status.json");
    const Context& context = start();
    EXPECT_EQ(notices, std::vector{context.texts.get("System", "noreaderror")});
    EXPECT_THAT(notices.front(), StartsWith("Progress in this folder cannot be read"));
    EXPECT_THAT(lines, Contains(HasSubstr("status.json: Input/output error")));
    platform.send(SystemEvent::applicationExit);
    // A save that put a new file in place would have removed the link, so finding it unchanged
    // shows that the exit left it alone.
    EXPECT_EQ(std::filesystem::read_symlink(data.path() / "status.json"), "/proc/self/mem");
}

TEST_F(StartUp, ATroubleWithSavingIsToldOnTheScreenOnceAndAgainWhenItChanges) {
    const Context& context = start();
    // Three reports give two notices: the second diskFull repeats the trouble already told, while
    // writeFailed is a new one.
    for (const SaveTrouble trouble : {SaveTrouble::diskFull, SaveTrouble::diskFull, SaveTrouble::writeFailed})
        platform.saves.report(data.path() / "status.json", trouble);
    EXPECT_THAT(notices,
                ElementsAre("Progress cannot be saved:\nthe disk is full", context.texts.get("System", "nosaveerror")));
}

TEST_F(StartUp, SuspendAndExitSaveAndOnlyARunningGameIsPaused) {
    const Context& context = start();
    // Of these four states only the second asks for the pause; the others are not playing, already
    // pausing, or have isNoPauseModeON set.
    for (const GameFlags& flags : {GameFlags{},
                                   {.playing = true},
                                   {.playing = true, .pausing = true},
                                   {.playing = true, .isNoPauseModeON = true}}) {
        // Assigns just the GameFlags part of the model; the rest carries over from one turn to the
        // next.
        static_cast<GameFlags&>(context.GM) = flags;
        // The count differs in each turn, so a stored number left from the turn before cannot pass
        // for a new save.
        ++context.saveBox.progress().coins;
        platform.send(SystemEvent::applicationSuspend);
        platform.send(SystemEvent::applicationResume);
        EXPECT_EQ(context.GM.doShowPause, flags.playing && !flags.pausing && !flags.isNoPauseModeON);
        EXPECT_EQ(stored("status.json")["ybd"]["coins"], context.saveBox.progress().coins);
    }
    // The hour is moved after start-up, so a stored 23 can only have been taken at the exit.
    host.date.hour = 23;
    platform.send(SystemEvent::applicationExit);
    EXPECT_EQ(stored("status.json")["d_lastexit"]["hour"], 23);
}

TEST_F(StartUp, TheDailyRewardIsDueAtFirstAndThenOnEachLaterDay) {
    host.date = {2026, 12, 31, 1};
    const Context& context = start();
    EXPECT_TRUE(checkLoginReward(context));
    updateLoginDate(context);
    // All three days are held against the login of 31 December 2026, as nothing updates it in
    // between. A later hour of the same day gives nothing. 1 January 2027 is due although its
    // month and day are smaller, so the year must count first. A clock set back a year gives
    // nothing.
    for (const auto& [today, isDue] :
         std::map<Date, bool>{{{2026, 12, 31, 23}, false}, {{2027, 1, 1}, true}, {{2025, 12, 31}, false}}) {
        host.date = today;
        EXPECT_EQ(checkLoginReward(context), isDue) << today.year;
    }
}

TEST_F(StartUp, AFailedConnectionCheckIsLogged) {
    const Context& context = start();
    EXPECT_TRUE(checkConnection(context));
    host.offline = true;
    EXPECT_FALSE(checkConnection(context));
    EXPECT_EQ(std::ranges::count(lines, "logEventID; check_connection"), 1);
}

TEST_F(StartUp, ACounterStopsAtItsTarget) {
    const Context& context = start();
    const auto text = root->make<Text>("10", TextStyle{});
    std::vector<std::string> shown;
    // The text changes on the third and the sixth pass: 10 becomes 15, then 17, as another step of
    // 5 would overshoot the target. It then stays there.
    for (int frame = 0; frame < 9; ++frame) {
        frames(1);
        numberChange(context, text, 17);
        shown.push_back(text->text());
    }
    EXPECT_THAT(shown, ElementsAre("10", "10", "15", "15", "15", "17", "17", "17", "17"));
}

TEST_F(StartUp, ACombinedLevelLoadsItsBaseMap) {
    const Context& context = start();
    GameModel& GM = context.GM;
    // The two numbers differ so that the file name shows which was used: a combined map takes
    // indexBaseMap and ends in 2, a onepiece map takes indexMap and ends in 4.
    GM.indexMap = 4;
    GM.indexBaseMap = 2;
    setMap(context, AppCode::YRBlia, ModeCode::Ypol, MapKind::combined);
    EXPECT_EQ(GM.mapPath + GM.mapNext, "_imgYRBlia/mapYpol2.tmx");
    setMap(context, AppCode::YRBlia, ModeCode::Ydov, MapKind::onepiece);
    EXPECT_EQ(GM.mapNext, "mapYdov4.tmx");
}

TEST_F(StartUp, AnalyticsEscapeTheirFieldsAndShowNoKey) {
    Settings settings{.accounts = {{"Simulator", {.ios = {.analyticsKey = "HUSH"}}}},
                      .analytics = {.endpoint = "https://a.example/c"}};
    // Sent raw, the & and = would begin another parameter of the request. They must arrive as %26
    // and %3D, and the accented letter as its two UTF-8 bytes, %C3%A9.
    GATrack(start({.settings = settings}), "a&tid=é");
    EXPECT_EQ(transport.requests.at(0).link,
              "https://a.example/c?v=1&tid=&cid=&an=Yorbel%20Dador&t=appview&av=1&cd=a%26tid%3D%C3%A9");
    EXPECT_THAT(lines, Each(Not(HasSubstr("HUSH"))));
}

} // namespace
} // namespace qdl::test
