#pragma once

#include "framework/ui/sheet_cell.hpp"

/// The flying game's sheets, by what their cells show.
namespace qdl::fly {

/// A world's base picture, and the column of its play scene beside it; `inFile(world)`.
inline constexpr SheetCell base{"_bs", 448, 512, 1, SheetSet::world, 1};
inline constexpr SheetCell column{"_bs", 64, 512, 8, SheetSet::world, 1};
/// A world's strips, cut two ways.
inline constexpr SheetCell lowStrip{"_bg", 512, 64, 1, SheetSet::world, 1};
inline constexpr SheetCell tallStrip{"_bg", 512, 128, 1, SheetSet::world, 1};

/// The monkey's parts: slots 2 to 4 on the small sheet, 1 and 5 on the large one.
inline constexpr SheetCell smallPart{"_chr1", 48, 48, 1, SheetSet::gameplay};
inline constexpr SheetCell largePart{"_chr2", 64, 64, 1, SheetSet::gameplay};
/// The same parts as the shop shows them, alone and centred.
inline constexpr SheetCell smallIcon{"_ichr1", 48, 48, 1, SheetSet::gameplay};
inline constexpr SheetCell largeIcon{"_ichr2", 64, 64, 1, SheetSet::gameplay};
/// None, bronze, silver, gold and crystal.
inline constexpr SheetCell medal{"_itm", 96, 64, 36, SheetSet::gameplay};

inline constexpr SheetCell readyFrame{"_frm", 192, 192, 1, SheetSet::ui};
inline constexpr SheetCell panel{"_frm", 256, 256, 4, SheetSet::ui};
inline constexpr SheetCell difficulty{"_frm", 128, 32, 25, SheetSet::ui}; ///< and the three after it
inline constexpr SheetCell badge{"_frm", 128, 32, 32, SheetSet::ui};
inline constexpr SheetCell upsell{"_frm", 128, 64, 11, SheetSet::ui};
inline constexpr SheetCell upsellPicture{"_frm", 192, 128, 2, SheetSet::ui};
/// World k's preview is frame k.
inline constexpr SheetCell worldPreview{"_bgs1", 256, 128, 1, SheetSet::ui};

/// The shop's lock: shut, then open.
inline constexpr SheetCell lockShut{"_btn", 32, 32, 255};
inline constexpr SheetCell selectionFrame{"_btn", 64, 64, 41};

} // namespace qdl::fly
