#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

namespace qdl::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the real programs, in a home folder of their own and without a display.
struct CommandLineTest : testing::Test {
    int run(std::string_view command) {
        const std::string line =
            fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME && "
                        "export HOME=$PWD XDG_RUNTIME_DIR=$PWD PATH='{}':$PATH && ({}) >out 2>err",
                        home.path().string(), (bakedAssets() / "../../bin").string(), command);
        const int status = std::system(line.c_str());
        return WEXITSTATUS(status);
    }

    TemporaryFolder home;
};

TEST_F(CommandLineTest, BadInputGivesOneLineAndStatus2) {
    home.write("torn.json", "{");
    const std::pair<const char*, const char*> reasonByCommand[] = {
        {"quendral --colour", "--colour"},
        {"quendral --app Nope", "Nope"},
        {"quendral --edition 7", "edition 7"},
        {"quendral --size 99999x2", "--size"},
        {"quendral --debug Everything", "Everything"},
        {"quendral --assets gone", "gone is not a folder"},
        {"quendral --settings torn.json", "torn.json"},
        {"quendral", "no display"},
        {"quendral --app Yfum", "Yfum"},
        {"quendral-drive --seed -1", "--seed"},
        {"quendral-drive gone.txt", "gone.txt"},
    };
    for (const auto& [command, reason] : reasonByCommand) {
        EXPECT_EQ(run(command), 2) << command;
        EXPECT_THAT(home.read("err"), testing::AllOf(StartsWith("quendral"), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(home.read("err"), '\n'), 1) << home.read("err");
    }
}

TEST_F(CommandLineTest, TheListNeedsNoDisplay) {
    EXPECT_EQ(run("quendral --list"), 0);
    EXPECT_THAT(home.read("out"), HasSubstr("\nYdov "));
}

TEST_F(CommandLineTest, AFailedCommandEndsAScriptButNotAConversation) {
    home.write("script", "jump\nframes 1\n");
    EXPECT_EQ(run("quendral-drive script"), 1);
    EXPECT_EQ(run("quendral-drive <script"), 0);
    EXPECT_THAT(home.read("out"), HasSubstr(R"(= {"ok":true,"frame":1})"));
}

TEST_F(CommandLineTest, WithADataFolderThatCannotBeWrittenTheGameSaysSoAndGoesOn) {
    home.write("file", "");
    EXPECT_EQ(run("echo 'tap language.en' | quendral-drive --data-dir file/saves"), 0);
    EXPECT_THAT(home.read("out"), testing::AllOf(HasSubstr("will not be saved"), HasSubstr(R"("ok":true)")));
    EXPECT_THAT(home.read("out"), testing::Not(HasSubstr("game status saved")));
}

TEST_F(CommandLineTest, ASignalIsTheExitEventAndTheSavesLieInTheEditionsFolder) {
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy quendral --app YRBlia --edition 1 & "
                  "until grep -q app_start out || ! kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!"),
              0)
        << home.read("err");
    EXPECT_THAT(home.read("out"), HasSubstr("app_exit"));
    EXPECT_THAT(home.read(".local/share/quendral/YRBlia-1/status.json"), StartsWith("{"));
}

} // namespace
} // namespace qdl::test
