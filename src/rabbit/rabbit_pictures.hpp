#pragma once

#include "framework/ui/sheet_cell.hpp"

/// The cells of the rabbit's menu sheets that the sheep's have not. Its logo, titles, badges, mode and theme cards
/// lie where the sheep's do (screens/pictures.hpp). A function's number counts from 1.
namespace qdl::rabbit::picture {

inline constexpr SheetCell levelLock{"_ui5", 64, 64, 5, SheetSet::ui};

/// Three stars, of which 0 to 3 are lit, under a level's number.
constexpr SheetCell levelStars(int lit) {
    return SheetCell{"_ui5", 64, 64, 1, SheetSet::ui}.plus(lit);
}

/// The face of a level's card in the grid of `theme`.
constexpr SheetCell levelCard(int theme) {
    return SheetCell{"_ui5", 64, 64, 8, SheetSet::ui}.plus(theme);
}

/// The harvest's rabbit of the free edition, frame 1 of its row on its play sheet, for the game-over screen.
inline constexpr SheetCell hero{"_Tbak_chr", 42, 42, 1, SheetSet::gameplay, 1};

} // namespace qdl::rabbit::picture
