/*
 * Plays a level to its end with a bot, destroys the driver, and launches another on the same
 * folder to see what was kept. The expected numbers come from the play itself: the score from the
 * bot's count, coins and tokens from the sounds heard up to the end. The temporary folder must
 * outlive both drivers.
 */
#include "fakes/fake_platform.hpp"
#include "play/recordings.hpp"
#include "support/snake_bot.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl {
namespace {

using drive::Driver;
using nlohmann::json;

constexpr int threeStars = 72;
constexpr std::uint64_t seed = 1;

constexpr std::array wayIntoLevelOne{"language.en", "play", "theme.1", "level.1", "ok"};

std::unique_ptr<Driver> launch(const test::TemporaryFolder& saves) {
    return std::make_unique<Driver>(LaunchOptions{.app = "Ydov", .dataFolder = saves.path()},
                                    drive::Simulation{.seed = seed});
}

int timesHeard(const drive::State& state, std::string_view sound) {
    // Matches by prefix, so a sound whose name goes on after `sound` counts too.
    return static_cast<int>(std::ranges::count_if(state.sounds, [&](auto& name) { return name.starts_with(sound); }));
}

TEST(SnakeApp, ThreeStarsArePaidSavedAndStillThereAfterARestart) {
    const test::TemporaryFolder saves;
    auto game = launch(saves);
    for (const char* button : wayIntoLevelOne)
        game->tap(button);
    game->state();
    SnakeBot bot(*game);
    bot.gather(threeStars);
    game->until("game_over");
    const int score = bot.gathered();
    const drive::State heard = game->state();
    game->until("enter_menuGameOver");
    // A run that falls short stops here, before it could be kept as the recording.
    ASSERT_GE(score, threeStars);
    EXPECT_THAT(game->state().missing, testing::IsEmpty());
    keepRecording(*game, "Ydov");
    game.reset(); // Killed, not closed: the result must be on the disk already.

    const json box = json::parse(saves.read("status.json"));
    const json file = json::parse(saves.read("savedData.json"));
    // With 3 coin sounds heard, for example, the saved balance must be 250 + 3 + 50 = 303.
    const int coins = 250 + timesHeard(heard, "sfx_coin") + 50;
    // Index 0 belongs to level 1, which the buttons above led into.
    EXPECT_EQ(box["ybd"]["tlvstars"]["Ydov"][0], 3);
    EXPECT_EQ(box["ybd"]["tlvscore"]["Ydov"][0], score);
    EXPECT_EQ(box["ybd"]["coins"], coins);
    EXPECT_EQ(box["ybd"]["tokens"], 12 + timesHeard(heard, "sfx_get_token"));
    EXPECT_EQ(box["hscr"]["3"], score);
    EXPECT_EQ(file["hscr_Ydov"], score);
    // Looks for the one entry, whatever else the board lists.
    EXPECT_THAT(file["ldb_YRBlia3"], testing::Contains(json{{"name", "Enter Your Name"}, {"score", score}}));

    game = launch(saves);
    game->until("enter_menuMain");
    game->wait(1s);
    EXPECT_TRUE(game->shows("Best: " + std::to_string(score)));
    game->tap("play");
    game->tap("theme.1");
    game->wait(1s);
    EXPECT_TRUE(game->shows(std::to_string(coins)));
    EXPECT_TRUE(game->shows(std::to_string(score)));
}

} // namespace
} // namespace qdl
