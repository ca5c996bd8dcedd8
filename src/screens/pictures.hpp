#pragma once

#include "framework/ui/sheet_cell.hpp"

/// The cells of the sheep apps' menu sheets. A function's number counts from 1 unless it says otherwise.
namespace qdl::picture {

inline constexpr SheetCell logo{"_ui1", 256, 64, 1, SheetSet::ui};
inline constexpr SheetCell masterTitle{"_ui1", 256, 64, 3, SheetSet::ui};
inline constexpr SheetCell swipeHint{"_ui1", 128, 64, 7, SheetSet::ui};
inline constexpr SheetCell lock{"_ui1", 64, 64, 15, SheetSet::ui};
inline constexpr SheetCell editMark{"_ui1", 64, 64, 21, SheetSet::ui}; ///< says that a field can be written in
inline constexpr SheetCell randomCard{"_ui1", 128, 128, 15, SheetSet::ui};
inline constexpr SheetCell cardBack{"_ui1", 128, 128, 16, SheetSet::ui};
inline constexpr SheetCell unknownModeCard{"_ui3", 128, 128, 16, SheetSet::ui};

/// The free edition is 0.
constexpr SheetCell editionBadge(int edition) {
    return SheetCell{"_ui1", 64, 64, 5, SheetSet::ui}.plus(edition);
}

/// Three stars, of which 0 to 3 are lit.
constexpr SheetCell stars(int lit) {
    return SheetCell{"_ui1", 64, 64, 17, SheetSet::ui}.plus(lit);
}

constexpr SheetCell modeTitle(int modeIcon) {
    return {"_ui2", 256, 64, modeIcon, SheetSet::ui};
}

constexpr SheetCell modeCard(int modeIcon) {
    return {"_ui3", 128, 128, modeIcon, SheetSet::ui};
}

constexpr SheetCell themeCard(int theme) {
    return {"_ui4", 128, 128, theme, SheetSet::ui};
}

} // namespace qdl::picture
