#include "sheep/sheep_data.hpp"

#include "core/family.hpp"
#include "screens/mode_table.hpp"
#include "screens/sheep_sounds.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

// clang-format off
constexpr std::array playerNames{
    "Sir Fluff", "Clover", "Woolliam", "Marshmallow", "Baabara", "Nimbus", "Mittens", "Lady Fleece", "Dumpling", "Pompom",
    "Buttercup", "Ramsey", "Cotton", "Little Bo", "Nibbles", "Tuft", "Daisy", "Popcorn", "Snoozy", "Button",
};
// clang-format on

std::vector<double> seedScores(SeedLadder ladder) {
    std::vector<double> scores;
    for (int rank = 1; rank <= std::ssize(playerNames); ++rank)
        scores.push_back(ladder.top - rank * ladder.step);
    return scores;
}

/// By board number, from 1: a board is that of the mode with its number, and there are as many as numbers.
std::vector<std::vector<double>> seedBoards(std::span<const MenuMode> modes) {
    const auto boards = std::ranges::max(modes, {}, &MenuMode::tModeIcon).tModeIcon;
    std::vector<std::vector<double>> scores(boards, seedScores({}));
    for (const MenuMode& mode : modes)
        scores[mode.tModeIcon - 1] = seedScores(mode.seeds);
    return scores;
}

} // namespace

DataModule data_YRBlia(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform), .ldb_nm = {playerNames.begin(), playerNames.end()}};
    addSheepSounds(data.taud, familyOf(AppCode::YRBlia).soundFolder);
    data.ldb_scr = seedBoards(tModeList(familyOf(AppCode::YRBlia)));
    return data;
}

} // namespace qdl
