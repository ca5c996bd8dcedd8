/*
 * Builds the climbing game's DataModule: a sound table under the family's sound folder, one list
 * of names, and a list of scores per ladder, computed row by row and as long as the name list.
 */
#include "monkey/climbing/climbing_data.hpp"

#include "core/family.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

constexpr auto effects = std::to_array<SoundGroup>({
    {"click"},
    {"bgmtest"},
    {"countdown"},
    {"jump", 4},
    {"break", 4},
    {"fall", 2},
    {"ring"},
    {"applause"},
});

// clang-format off
constexpr std::array climberNames{
    "Vine Swinger", "Coco", "Banana Joe", "Tiki", "Mango", "Sky Hopper", "Bongo", "Kiki", "Peanut", "Moss Boss",
    "Zip", "Cliffhanger", "Lulu", "Jumpy Jack", "Pip", "Tamarind", "Rocky", "Bo", "Hoot!", "Monty's Kid",
};
// clang-format on

/// Row r of a board has `first` + r x `step`, for r from 1 to 20.
struct Ladder {
    double first;
    double step;
};

// The order here is the order of the score lists. Rows start at 1, so the first list runs from
// 3.75 to 8.5 and the second from 72 down to 15.
constexpr std::array ladders{Ladder{3.5, 0.25}, Ladder{75, -3}, Ladder{105, -5}, Ladder{1050, -50}};

} // namespace

DataModule data_Kfar(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform), .ldb_nm = {climberNames.begin(), climberNames.end()}};
    data.taud.add(std::string(familyOf(AppCode::Kfar).soundFolder) + "sfx_", effects);
    for (const Ladder ladder : ladders) {
        std::vector<double>& scores = data.ldb_scr.emplace_back();
        for (int row = 1; row <= std::ssize(climberNames); ++row)
            scores.push_back(ladder.first + ladder.step * row);
    }
    return data;
}

} // namespace qdl
