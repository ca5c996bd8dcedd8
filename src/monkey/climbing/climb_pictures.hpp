#pragma once

#include "framework/ui/sheet_cell.hpp"

/// The climbing game's sheets, by what their cells show.
namespace qdl::climb {

inline constexpr int skins = 4;
inline constexpr int framesPerSkin = 6;

/// Skin s's climbable tiles are `climbable.plus(6 (s - 1))` and the two after it; its plain ones follow.
inline constexpr SheetCell climbable{"_pp", 80, 80, 1, SheetSet::world, 1};
inline constexpr SheetCell plain = climbable.plus(3);
inline constexpr SheetCell broken = climbable.plus(5);
inline constexpr SheetCell yellow = climbable.plus(24); ///< and the three after it
inline constexpr SheetCell selectorBacking = climbable.plus(28);
inline constexpr SheetCell blank = climbable.plus(35);

/// Climber c's cells start at `portrait.plus(6 (c - 1))`.
inline constexpr SheetCell portrait{"_chr", 80, 80, 1, SheetSet::gameplay};
inline constexpr SheetCell climbing = portrait.plus(1); ///< and the two after it
inline constexpr SheetCell falling = portrait.plus(4);
inline constexpr SheetCell cheering = portrait.plus(5);

inline constexpr SheetCell backdrop{"_bg", 384, 512, 1, SheetSet::world, 1};
inline constexpr SheetCell wallColumn{"_bg", 64, 512, 7, SheetSet::world, 1}; ///< and the next
inline constexpr SheetCell topStrip{"_pp", 384, 80, 6, SheetSet::world, 1};

inline constexpr SheetCell logo{"_ttl", 512, 128, 1, SheetSet::ui};
inline constexpr SheetCell leaderboardTitle{"_ttl", 512, 64, 3, SheetSet::ui};
inline constexpr SheetCell modeButton{"_ttl", 256, 64, 13, SheetSet::ui}; ///< Classic; the other modes follow
inline constexpr SheetCell boardTab{"_ttl", 128, 64, 21, SheetSet::ui};   ///< the same for the boards

/// Cell `first` of skin or climber `number`, 1 to 4.
constexpr SheetCell ofSkin(const SheetCell& first, int number) {
    return first.plus(framesPerSkin * (number - 1));
}

} // namespace qdl::climb
