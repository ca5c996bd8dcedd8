#pragma once

#include "framework/ui/sheet_cell.hpp"

#include <string_view>

namespace qdl::rabbit {

// The game-play sheets, by the suffixes of their files. Frames are 42 points, twelve to a row: the rabbit has a row
// for each look, an intruder a row for each kind with four frames for each sub-level, a star four frames.
inline constexpr std::string_view characterSheet = "_Tbak_chr"; ///< Numbered: 1 for the free edition, 2 for the paid.
inline constexpr std::string_view intruderSheet = "_Tbak_enmS1";
inline constexpr std::string_view starSheet = "_Tbak_itm2";

inline constexpr int intruderKinds = 12; ///< Rows of the intruders' sheet, in the order of their kinds' `idx`.
inline constexpr int subLevels = 3;

/// The sets of the star sheet.
namespace star_set {
inline constexpr int perfect = 1;
inline constexpr int shard = 2;
inline constexpr int piece = 3;
} // namespace star_set

/// The still picture of a star item, which flies to the HUD when it is taken.
constexpr SheetCell starIcon(int set) {
    constexpr int framesPerStar = 4;
    return {starSheet, 42, 42, (set - 1) * framesPerStar + 1, SheetSet::gameplay};
}

} // namespace qdl::rabbit
