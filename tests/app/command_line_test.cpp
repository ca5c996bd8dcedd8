/*
 * Runs the built programs through a shell and checks their exit status, their output and the files
 * they leave behind. The fixture's run method sends standard output to "out" and standard error to
 * "err" in a temporary home folder. The next run overwrites both, so a test has to read what it
 * needs before it runs another command. Tests that need a game to be up go through playBriefly,
 * which is built on run.
 */
#include "core/family.hpp"
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace qdl::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the real programs, in a home folder of their own and without a display.
struct CommandLineTest : testing::Test {
    // Returns the exit status of the command, which starts in the home folder, so relative paths
    // in it mean files that the test wrote there. The display and XDG variables are cleared to
    // keep the machine's own display and data folders out of it. A command that needs a video
    // driver has to set it itself, after the clearing.
    int run(std::string_view command) {
        // The parentheses make the redirection cover the whole command, with its pipes and
        // background jobs, and not just its last part.
        const std::string line =
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME && "
                        "export HOME=$PWD XDG_RUNTIME_DIR=$PWD PATH='{}':$PATH && ({}) >out 2>err",
                        home.path().string(), (bakedAssets() / "../../bin").string(), command);
        const int status = std::system(line.c_str());
        // The system call returns a wait status, not the exit code: on Linux a program that ends
        // with 2 gives 512 here.
        return WEXITSTATUS(status);
    }

    /// Runs `game` until it has started, then asks it to end. Its leaks are not looked for: the window's and the
    /// sound card's threads may still be ending when the leak checker stops every thread at exit, and its tracer
    /// then faults now and then under load. The same code is checked for leaks inside the test programs.
    int playBriefly(std::string_view game) {
        // The loop looks for app_start every 0.05 seconds and also ends when the process is gone,
        // so a game that fails to start does not hang the test. The last wait makes the status
        // that of the game instead of that of kill. The command may begin with more variable
        // assignments, as they join the ones in front of it.
        return run(fmt::format("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 SDL_VIDEODRIVER=offscreen {} & "
                               "until grep -q app_start out || ! kill -0 $!; "
                               "do sleep 0.05; done; kill -TERM $!; wait $!",
                               game));
    }

    // Google Test makes a new fixture for each test, so no test finds the saves of another.
    TemporaryFolder home;
};

TEST_F(CommandLineTest, BadInputGivesOneLineAndStatus2) {
    home.write("torn.json", "{");
    // Pairs a command with the text that its message must contain. Plain "quendral" belongs here
    // because run has cleared the display variables.
    const std::pair<const char*, const char*> reasonByCommand[] = {
        {"quendral --colour", "--colour"},
        {"quendral --app Nope", "Nope"},
        {"quendral --edition 7", "edition 7"},
        {"quendral --size 99999x2", "--size"},
        {"quendral --debug Everything", "Everything"},
        {"quendral --assets gone", "gone is not a folder"},
        {"quendral --settings torn.json", "torn.json"},
        {"quendral --settings torn.json --list", "torn.json"},
        {"quendral", "no display"},
        {"quendral --app KV", "KV"},
        {"quendral-drive --seed -1", "--seed"},
        {"quendral-drive gone.txt", "gone.txt"},
    };
    for (const auto& [command, reason] : reasonByCommand) {
        EXPECT_EQ(run(command), 2) << command;
        EXPECT_THAT(home.read("err"), testing::AllOf(StartsWith("quendral"), HasSubstr(reason)));
        // A second line on standard error, such as a library's warning, fails the test.
        EXPECT_EQ(std::ranges::count(home.read("err"), '\n'), 1) << home.read("err");
    }
}

TEST_F(CommandLineTest, TheHelpNeedsNoDisplayAndListsTheKeys) {
    EXPECT_EQ(run("quendral --help"), 0);
    for (const char* part : {"--fullscreen", "Keys:", "Escape", "Enter", "Space", "WASD"})
        EXPECT_THAT(home.read("out"), HasSubstr(part));
    EXPECT_EQ(run("quendral-drive --help"), 0);
    EXPECT_THAT(home.read("out"), testing::Not(HasSubstr("Keys:")));
}

TEST_F(CommandLineTest, TheListNeedsNoDisplay) {
    EXPECT_EQ(run("quendral --list"), 0);
    // The newline and the space tie the code to the start of a line and make it a whole word, so a
    // longer code that contains it does not match.
    EXPECT_THAT(home.read("out"), HasSubstr("\nYdov "));
}

/// The tools that shoot every app read their orientation, language screen and modes from here.
TEST_F(CommandLineTest, TheFactsOfTheAppsAreThoseOfTheirFamiliesRows) {
    ASSERT_EQ(run("quendral --list | cut -d' ' -f1"), 0);
    // Has to be copied now, as the next run overwrites "out".
    const std::string listed = home.read("out");
    ASSERT_EQ(run("quendral-drive --app-facts"), 0);
    const auto facts = nlohmann::json::parse(home.read("out"));
    std::string codes;
    for (const auto& fact : facts) {
        codes += fact["app"].get<std::string>() + "\n";
        // An app is checked against the row of its master's family, so an app of a single mode is
        // still expected to state all modes of that family.
        const Family& family = familyOf(*parseAppCode(fact["master"].get<std::string>()));
        EXPECT_EQ(fact["landscape"], family.orientation == Orientation::landscape) << fact["app"];
        EXPECT_EQ(fact["asksLanguage"], family.asksLanguage) << fact["app"];
        EXPECT_EQ(fact["modes"].size(), family.modes.size()) << fact["app"];
    }
    // Compares the order as well as the codes: both programs must name the same apps in the same
    // sequence.
    EXPECT_EQ(codes, listed);
    EXPECT_EQ(facts.front()["modes"].front(), "Ypol");
}

TEST_F(CommandLineTest, AFailedCommandEndsAScriptButNotAConversation) {
    home.write("script", "jump\nframes 1\n");
    // The first command of the file fails. Named as an argument, the file is a script and the run
    // ends with status 1; read from standard input, it counts as a conversation, which goes on to
    // "frames 1" and ends with 0.
    EXPECT_EQ(run("quendral-drive script"), 1);
    EXPECT_EQ(run("quendral-drive <script"), 0);
    EXPECT_THAT(home.read("out"), HasSubstr(R"(= {"ok":true,"frame":1})"));
}

TEST_F(CommandLineTest, WithADataFolderThatCannotBeWrittenTheGameSaysSoAndGoesOn) {
    // An ordinary file stands where a folder is needed, so "file/saves" cannot be created. Unlike
    // a folder without write permission, this also holds for the root user.
    home.write("file", "");
    EXPECT_EQ(run("printf 'tap language.en\\nstate' | quendral-drive --data-dir file/saves"), 0);
    EXPECT_THAT(home.read("out"),
                testing::AllOf(HasSubstr("cannot write to the data folder"),
                               HasSubstr(R"("text":"The data folder cannot be written)"), HasSubstr("select_locale")));
    EXPECT_THAT(home.read("out"), testing::Not(HasSubstr("game status saved")));
}

TEST_F(CommandLineTest, ASignalIsTheExitEventAndTheSavesLieInTheEditionsFolder) {
    // Status 0 shows that the game handled the signal itself; had the signal killed it, the
    // shell's wait would give 128 + 15 = 143.
    EXPECT_EQ(playBriefly("SDL_AUDIODRIVER=dummy quendral --app YRBlia --edition 1"), 0) << home.read("err");
    EXPECT_THAT(home.read("out"), HasSubstr("app_exit"));
    // With XDG_DATA_HOME cleared, the data folder falls back to .local/share under HOME, which is
    // the test's own folder. The edition is appended to the app code: edition 1 of YRBlia gives
    // "YRBlia-1".
    EXPECT_THAT(home.read(".local/share/quendral/YRBlia-1/status.json"), StartsWith("{"));
}

TEST_F(CommandLineTest, WithoutASoundCardTheGameSaysSoAndGoesOn) {
    EXPECT_EQ(playBriefly("SDL_AUDIODRIVER=none quendral"), 0) << home.read("err");
    EXPECT_THAT(home.read("out"), testing::AllOf(HasSubstr("no sound card"), HasSubstr("app_exit")));
}

/// The option names that --help shows, as the manual page spells them.
std::vector<std::string> optionsInTheManual(const std::string& help) {
    // Stops at the first character that is neither a small letter nor a hyphen, so "--size
    // 640x480" yields just "--size".
    static const std::regex name("--[a-z-]+");
    std::vector<std::string> names;
    for (auto found = std::sregex_iterator(help.begin(), help.end(), name); found != std::sregex_iterator(); ++found)
        names.push_back(std::regex_replace(found->str(), std::regex("-"), "\\-"));
    return names;
}

TEST_F(CommandLineTest, AnInstalledGameStartsFromItsDesktopEntry) {
    // The space in the prefix makes the later steps fail if a path is not quoted, above all the
    // command taken from the desktop entry at the end.
    ASSERT_EQ(run(fmt::format("cmake --install '{}' --prefix 'my games'", (bakedAssets() / "../..").string())), 0)
        << home.read("err");
    ASSERT_EQ(run("quendral --list | cut -d' ' -f1"), 0);
    // The stream holds its own copy of the list, apart from the file that later runs overwrite.
    std::istringstream codes(home.read("out"));
    for (std::string code; std::getline(codes, code);) {
        const std::string id = "quendral-" + code;
        EXPECT_THAT(home.read(fmt::format("my games/share/applications/{}.desktop", id)),
                    HasSubstr(fmt::format("\nIcon={}\n", id)));
        EXPECT_FALSE(home.read(fmt::format("my games/share/icons/hicolor/128x128/apps/{}.png", id)).empty()) << id;
        EXPECT_THAT(home.read(fmt::format("my games/share/metainfo/example.studio.quendral.{}.metainfo.xml", code)),
                    HasSubstr(fmt::format("<launchable type=\"desktop-id\">{}.desktop</launchable>", id)));
    }
    // The quotes end before the wildcard, so the shell keeps the space in the folder name and
    // still expands the file names.
    EXPECT_EQ(run("appstreamcli validate --no-net 'my games'/share/metainfo/*.xml"), 0) << home.read("out");
    ASSERT_EQ(run("quendral --help"), 0);
    const std::string manual = home.read("my games/share/man/man6/quendral.6");
    for (const std::string& option : optionsInTheManual(home.read("out")))
        EXPECT_THAT(manual, HasSubstr(option));
    EXPECT_THAT(manual, testing::AllOf(HasSubstr(".SH KEYS"), HasSubstr("Escape")));

    const std::string entry = home.read("my games/share/applications/quendral-Yzam.desktop");
    // The newline in front keeps a TryExec line from matching.
    const std::string_view key = "\nExec=";
    const std::size_t command = entry.find(key) + key.size();
    // Takes the text from behind the key up to the end of its line, so the shell runs the command
    // as the entry spells it, with only the sound driver put in front.
    EXPECT_EQ(playBriefly("SDL_AUDIODRIVER=dummy " + entry.substr(command, entry.find('\n', command) - command)), 0);
    EXPECT_THAT(home.read("out"), testing::AllOf(HasSubstr("Yorbel Hunt"), testing::Not(HasSubstr("missing"))));
}

} // namespace
} // namespace qdl::test
