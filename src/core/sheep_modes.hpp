#pragma once

#include "core/mode_table.hpp"

namespace qdl {

namespace sheep {

using enum ModeCode;
using enum MapKind;
using enum MenuBackdrop;
using Stars = std::array<int, 3>;

inline constexpr bool planned = false;
inline constexpr bool keepsPowerUps = true;

// Each row: the code, the icon, what the mode and one of its levels cost in coins, the kind of map, the level layout
// (slots, slots in a theme, of those hidden), the scores for one, two and three stars, whether it is offered, the
// seeds of its board, the backdrop of its menu and whether it keeps power-up levels. Only the modes with rules are
// offered.
// clang-format off
inline constexpr auto modeList = std::to_array<MenuMode>({
    {Ypol,  1, 100, 100, combined, {256, 64,  0}, Stars{250, 375,  500}, true, {520, 20}, pasture},
    {Yket,  2, 100, 100, onepiece, {256, 64, 52}, Stars{120, 375,  450}, true, {315, 15}, firstScreen},
    {Ydov,  3, 100, 100, onepiece, {256, 64, 48}, Stars{ 24,  48,   72}, true, {105,  5}, pasture},
    {Yzam,  4, 100, 100, combined, {256, 64,  0}, Stars{ 55,  90,  125}, true, {157,  7}},
    {Ytiv,  5, 100, 250, combined, {256, 64, 56}, Stars{120, 240,  360}, true, {415, 15}, track},
    {Ywob,  6, 100, 250, combined, {256, 64, 56}, Stars{ 50,  75,  100}, true, {105,  5}, track},
    {Ynuf,  7, 100, 250, combined, {256, 64, 56}, Stars{750, 950, 1150}, true, {1260, 60}, track},
    {Ylaq,  8, 100, 250, combined, {256, 64, 56}, Stars{120, 175,  220}, true, {}, track},
    {Ysol, 15, 100, 100, onepiece, {256, 64, 56}, Stars{  1,   1,    1}, true, {84, 4}, plain, keepsPowerUps},
    {Yhix, 16,   0,   0, onepiece, {256, 64, 56}, Stars{  1,   1,    1}, planned},
    {Ygeb,  9, 100, 100, onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}, planned},
    {Yfum, 17,   0,   0, onepiece, {256, 64, 56}, Stars{  1,   1,    1}, planned},
    {Yjod, 10, 100, 100, onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}, planned},
    {Yuct, 11, 100, 100, onepiece, { 32, 16,  0}, Stars{ 32,  16,    0}, planned},
    {Yvaz, 12, 100, 100, onepiece, {},            std::nullopt,          planned},
    {Yrin, 13, 100, 100, onepiece, {},            std::nullopt,          planned},
    {Ycep, 14, 100, 100, onepiece, {},            std::nullopt,          planned},
});
// clang-format on

} // namespace sheep

/// In the order of the cards and the local boards.
inline constexpr auto sheepModes = offeredModes<sheep::modeList>();

} // namespace qdl
