#include "screens/mode_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace qdl {
namespace {

using enum ModeCode;
using enum MapKind;
using Stars = std::array<int, 3>;

constexpr bool planned = false;

// Each row: the code, the icon, what the mode and one of its levels cost in coins, the kind of map, the level layout
// (slots, slots in a theme, of those hidden) and the scores for one, two and three stars.
// clang-format off
constexpr auto modes = std::to_array<MenuMode>({
    {Ypol,  1,  100,  100,  combined, {256, 64,  0}, Stars{250, 375,  500}},
    {Yket,  2,  100,  100,  onepiece, {256, 64, 52}, Stars{120, 375,  450}},
    {Ydov,  3,  100,  100,  onepiece, {256, 64, 48}, Stars{ 24,  48,   72}},
    {Yzam,  4,  100,  100,  combined, {256, 64,  0}, Stars{ 55,  90,  125}},
    {Ytiv,  5,  100,  250,  combined, {256, 64, 56}, Stars{120, 240,  360}},
    {Ywob,  6,  100,  250,  combined, {256, 64, 56}, Stars{ 50,  75,  100}},
    {Ynuf,  7,  100,  250,  combined, {256, 64, 56}, Stars{750, 950, 1150}},
    {Ylaq,  8,  100,  250,  combined, {256, 64, 56}, Stars{120, 175,  220}},
    {Ysol,  9,    0,    0,  onepiece, {256, 64, 56}, Stars{  1,   1,    1}},
    {Yhix, 10,    0,    0,  onepiece, {256, 64, 56}, Stars{  1,   1,    1}},
    {Ygeb,  9,  100,  100,  onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}},
    {Yfum, 12,    0,    0,  onepiece, {256, 64, 56}, Stars{  1,   1,    1}},
    {Yjod, 10,  100,  100,  onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}, planned},
    {Yuct, 11,  100,  100,  onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}, planned},
    {Yvaz, 12,  100,  100,  onepiece, {},            std::nullopt,          planned},
    {Yrin, 13,  100,  100,  onepiece, {},            std::nullopt,          planned},
    {Ycep, 14,  100,  100,  onepiece, {},            std::nullopt,          planned},
});
// clang-format on

std::vector<int> listPlayableLevels(const LevelLayout& layout) {
    std::vector<int> levels;
    for (int level = 1; level <= layout.slots; ++level)
        if (layout.placeInTheme(level) <= layout.perTheme - layout.hidden)
            levels.push_back(level);
    return levels;
}

} // namespace

std::span<const MenuMode> tModeList() {
    return modes;
}

const MenuMode& menuMode(ModeCode code) {
    const auto* found = std::ranges::find(modes, code, &MenuMode::code);
    if (found == modes.end())
        throw std::out_of_range("the menu has no mode " + std::string(spelling(code)));
    return *found;
}

std::vector<int> tPlayableLevels(const MenuMode& mode) {
    return mode.isOffered ? listPlayableLevels(mode.tLevelLayout) : std::vector<int>();
}

} // namespace qdl
