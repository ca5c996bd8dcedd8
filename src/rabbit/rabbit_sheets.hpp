#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "platform/display/sprite.hpp"

#include <string_view>
#include <vector>

namespace qdl::rabbit {

/// How the characters and items lie on the rabbit family's game-play sheets. A set is counted from 1, and every
/// frame is 42 points, twelve to a row.
enum class SheetKind {
    tilvane,   ///< The rabbit: a row for each set. It is drawn facing right, and mirrored to face left.
    hostileS,  ///< Intruders: a row for each kind, and in it a group of four frames for each sub-level.
    item_star, ///< Star items: four frames for each set.
    gadget,    ///< A still picture; the set is its frame.
};

struct SetOptions {
    Millis animSpeed = 350ms; ///< One pass of the walk, or of a star's turn.
    int subSet = 1;           ///< Which of a set's groups of frames.
};

/// The sequences of one set of a sheet, by their three-letter names. A sprite starts on the first.
std::vector<Sequence> genSpriteSet(SheetKind kind, int set, SetOptions options = {});

// The sheets' suffixes.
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
