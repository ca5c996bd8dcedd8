#pragma once

#include "core/mode_table.hpp"

namespace qdl {

namespace rabbit {

using enum ModeCode;
using enum MapKind;
using Stars = std::array<int, 3>;

inline constexpr bool planned = false;
inline constexpr bool keepsPowerUps = true;

// Each row as in the sheep's table, and then whether it keeps power-up levels and how many maps of a theme "next"
// walks through. The harvest's 30 maps a theme are shared by its four themes. Only the harvest has rules.
// clang-format off
inline constexpr auto modeList = std::to_array<MenuMode>({
    {Tbak,  1,   0, 0, onepiece, {256, 30,  0}, Stars{ 1,  1, 1}, true,    {}, MenuBackdrop::plain, keepsPowerUps, 20},
    {Yhix, 10,   0, 0, onepiece, {256, 64, 56}, Stars{ 1,  1, 1}, planned, {}, MenuBackdrop::plain, false, 1},
    {Ygeb, 11, 100, 0, onepiece, { 32, 16,  0}, Stars{32, 16, 0}, planned, {}, MenuBackdrop::plain, false, 1},
    {Yfum, 12,   0, 0, onepiece, {256, 64, 56}, Stars{ 1,  1, 1}, planned, {}, MenuBackdrop::plain, false, 1},
});
// clang-format on

} // namespace rabbit

/// In the order of the cards and the local boards.
inline constexpr auto rabbitModes = offeredModes<rabbit::modeList>();

} // namespace qdl
