/*
 * Builds the starting data of the sheep family: a sound table filled from the family's sound
 * folder, the names for the leaderboards and the scores that go with them. Names and scores are
 * separate lists of equal length, because `seedScores` counts its ranks by `playerNames`; a name
 * added there lengthens every board.
 */
#include "screens/sheep_data.hpp"

#include "core/family.hpp"
#include "screens/mode_table.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

constexpr auto music = std::to_array<SoundGroup>({{"menu"}, {"gp", 2}, {"acd", 4}, {"trans", 2}});

// clang-format off
constexpr auto effects = std::to_array<SoundGroup>({
    // Screens
    {"applause"}, {"bgmtest"}, {"cash"}, {"click"}, {"click_buzz"}, {"click_done"}, {"countdown"}, {"flippage", 2},
    {"flippageL"}, {"notice"}, {"rising", 2},
    // Moving and eating
    {"accelerate", 2}, {"bite", 4}, {"dash", 2}, {"graze", 4}, {"sheep", 4}, {"step", 4}, {"swallow", 2}, {"swipe", 4},
    // Mishaps
    {"buzz", 3}, {"explosion", 2}, {"fall", 3}, {"fuse", 2}, {"hit", 2}, {"impact", 4}, {"melonhit", 2}, {"smoke"},
    // Rewards
    {"coin", 4}, {"gem", 2}, {"get_chance"}, {"get_gem"}, {"get_token"}, {"rescue", 4}, {"ring"}, {"score"},
    // Arcade
    {"acdstart"}, {"dice"}, {"incident", 2}, {"twist_knob"},
});

constexpr std::array playerNames{
    "Sir Fluff", "Clover", "Woolliam", "Marshmallow", "Baabara", "Nimbus", "Mittens", "Lady Fleece", "Dumpling", "Pompom",
    "Buttercup", "Ramsey", "Cotton", "Little Bo", "Nibbles", "Tuft", "Daisy", "Popcorn", "Snoozy", "Button",
};
// clang-format on

std::vector<double> seedScores(SeedLadder ladder) {
    // With a top of 1000 and a step of 40, the twenty names get 960, 920 and so on down to 200.
    // Ranks start at 1, so the best score is already one step below `top`.
    std::vector<double> scores;
    for (int rank = 1; rank <= std::ssize(playerNames); ++rank)
        scores.push_back(ladder.top - rank * ladder.step);
    return scores;
}

/// By board number, from 1: a board is that of the mode with its number, and there are as many as numbers.
std::vector<std::vector<double>> seedBoards(std::span<const MenuMode> modes) {
    // The highest number sets the count, not the number of modes: modes numbered 1, 2 and 5 make
    // five boards, and boards 3 and 4 keep the scores of the default ladder. `modes` must not be
    // empty, since `std::ranges::max` needs an element.
    const auto boards = std::ranges::max(modes, {}, &MenuMode::tModeIcon).tModeIcon;
    std::vector<std::vector<double>> scores(boards, seedScores({}));
    for (const MenuMode& mode : modes)
        scores[mode.tModeIcon - 1] = seedScores(mode.seeds);
    return scores;
}

} // namespace

DataModule data_YRBlia(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform), .ldb_nm = {playerNames.begin(), playerNames.end()}};
    const Family& sheep = familyOf(AppCode::YRBlia);
    const std::string folder(sheep.soundFolder);
    data.taud.add(folder + "bgm_", music);
    data.taud.add(folder + "sfx_", effects);
    data.ldb_scr = seedBoards(tModeList(sheep));
    return data;
}

} // namespace qdl
