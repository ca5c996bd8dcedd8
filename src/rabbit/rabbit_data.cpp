/*
 * Makes a new data module on each call, filling its sound table and its list of local player
 * names, and hands out one static table of app numbers.
 */
#include "rabbit/rabbit_data.hpp"

#include "core/family.hpp"
#include "screens/sheep_sounds.hpp"

#include <array>

namespace qdl {
namespace {

// clang-format off
constexpr std::array playerNames{
    "Thumper", "Snowdrop", "Hopscotch", "Mocha", "Biscuit", "Sir Whiskers", "Juniper", "Bramble", "Pip", "Hazel",
    "Velvet", "Dandelion", "Puddles", "Ginger Snap", "Nutmeg", "Fern", "Bun Bun", "Marble", "Wiggles", "Honey",
};
// clang-format on

} // namespace

DataModule data_TVNxor(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform), .ldb_nm = {playerNames.begin(), playerNames.end()}};
    // The sheep's list of sounds is entered with the sound folder of the TVNxor family.
    addSheepSounds(data.taud, familyOf(AppCode::TVNxor).soundFolder);
    return data;
}

// The numbers are neither sorted nor without gaps (15 and 23 do not occur), so they cannot serve
// as an index.
std::span<const std::pair<AppCode, int>> rabbitModeNumbers() {
    using enum AppCode;
    // clang-format off
    static constexpr auto numbers = std::to_array<std::pair<AppCode, int>>({
        {YRBlia, 16}, {Ypol, 1}, {Yket, 2}, {Ydov, 3}, {Yzam, 4}, {Ytiv, 5}, {Ywob, 6}, {Ynuf, 7}, {Ylaq, 8},
        {Tbak, 21}, {Yhix, 22}, {Ygeb, 9}, {Yfum, 24}, {Yjod, 10}, {Yuct, 11}, {Yvaz, 12}, {Yrin, 13}, {Ycep, 14},
    });
    // clang-format on
    return numbers;
}

} // namespace qdl
