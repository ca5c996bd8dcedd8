/*
 * Names the cells of the picture sheets, so that screens can ask for a picture by name. A cell's
 * width and height are also the pitch of the grid on which its frame number counts, along the rows
 * from 1. One sheet is thus cut in several ways at once, and a frame number means nothing without
 * its size. Cells that name no set come from the theme's sheets; the titles and promotions name
 * theirs. `sheetOf` turns a cell into its file.
 */
#pragma once

#include "core/purse.hpp"
#include "framework/ui/sheet_cell.hpp"
#include "platform/base/color.hpp"

/// The pictures that every UI theme has, and the colours of the texts that go with them.
namespace qdl::theme {

// Round buttons and icons.
inline constexpr SheetCell credits{"_btn", 48, 48, 1};
inline constexpr SheetCell smallNext{"_btn", 48, 48, 4};
inline constexpr SheetCell help{"_btn", 48, 48, 5};
inline constexpr SheetCell settings{"_btn", 48, 48, 6};
inline constexpr SheetCell music{"_btn", 48, 48, 7};
inline constexpr SheetCell effects{"_btn", 48, 48, 8};
inline constexpr SheetCell smallRate{"_btn", 48, 48, 9};
inline constexpr SheetCell muteMark{"_btn", 48, 48, 10};
inline constexpr SheetCell coinBonus{"_btn", 48, 48, 11};
inline constexpr SheetCell tokenBonus{"_btn", 48, 48, 12};
inline constexpr SheetCell moreGames{"_btn", 48, 48, 15};
inline constexpr SheetCell token{"_btn", 48, 48, 16};
inline constexpr SheetCell coin{"_btn", 48, 48, 17};
inline constexpr SheetCell gem{"_btn", 48, 48, 18};
inline constexpr SheetCell priceBadge{"_btn", 48, 48, 19};

// Wide buttons.
inline constexpr SheetCell back{"_btn", 96, 48, 11}; ///< Also stands for OK, menu and close.
// Five cells of 96 fit a row of the 512-wide sheet, so frame 12 is the second of the third row, at
// x 96 and y 96.
inline constexpr SheetCell retry{"_btn", 96, 48, 12};
inline constexpr SheetCell randomRetry{"_btn", 96, 48, 13};
inline constexpr SheetCell rate{"_btn", 96, 48, 14};
inline constexpr SheetCell globalBoard{"_btn", 96, 48, 15};
inline constexpr SheetCell share{"_btn", 128, 48, 13};
// `onlineBoard` is a copy of this cell, so a new frame here changes both.
inline constexpr SheetCell videoReward{"_btn", 128, 48, 14};
inline constexpr SheetCell onlineBoard = videoReward; ///< The online board has no list of its own to show.
// `moreGames`, `globalBoard` and `dailyReward` are frame 15 too, but each on another grid and so
// in another place. Changing a cell's size therefore means working out its frame anew.
inline constexpr SheetCell arcade{"_btn", 128, 48, 15};
inline constexpr SheetCell blank{"_btn", 128, 48, 16};
inline constexpr SheetCell smallBlank{"_btn", 64, 32, 50};
inline constexpr SheetCell dailyReward{"_btn", 128, 64, 15};
inline constexpr SheetCell reportFault{"_btn", 96, 24, 45};
inline constexpr SheetCell suggest{"_btn", 96, 24, 50};

// Large round and square ones.
inline constexpr SheetCell resume{"_btn", 64, 64, 33};
inline constexpr SheetCell roundRetry{"_btn", 64, 64, 34};
inline constexpr SheetCell menu{"_btn", 64, 64, 35};
inline constexpr SheetCell next{"_btn", 64, 64, 36};
inline constexpr SheetCell textMessage{"_btn", 64, 64, 37};
inline constexpr SheetCell mail{"_btn", 64, 64, 38};
inline constexpr SheetCell socialPage{"_btn", 64, 64, 39};
inline constexpr SheetCell microblog{"_btn", 64, 64, 40};
inline constexpr SheetCell chartDay{"_btn", 64, 64, 41};
inline constexpr SheetCell chartDayReached{"_btn", 64, 64, 42};
inline constexpr SheetCell promoFrame{"_btn", 64, 64, 43};
inline constexpr SheetCell sheepFriend{"_btn", 64, 64, 45};
inline constexpr SheetCell unknownFriend{"_btn", 64, 64, 46};
inline constexpr SheetCell emptyStar{"_btn", 64, 64, 47};
inline constexpr SheetCell star{"_btn", 64, 64, 48};
inline constexpr SheetCell chineseMicroblog{"_btn", 64, 64, 56};
inline constexpr SheetCell play{"_btn", 112, 96, 17};
inline constexpr SheetCell random{"_btn", 112, 96, 18};
inline constexpr SheetCell leaderboard{"_btn", 112, 96, 20};

// Small ones.
inline constexpr SheetCell pause{"_btn", 32, 32, 241};
inline constexpr SheetCell close{"_btn", 32, 32, 242};
inline constexpr SheetCell left{"_btn", 32, 32, 243};
inline constexpr SheetCell right{"_btn", 32, 32, 244};
inline constexpr SheetCell down{"_btn", 32, 32, 245};
inline constexpr SheetCell up{"_btn", 32, 32, 246};
inline constexpr SheetCell checkMark{"_btn", 32, 32, 256};
/// A star of the level in play: the one to win, then as won.
inline constexpr SheetCell starInPlay{"_btn", 32, 32, 247};

// Frames.
inline constexpr SheetCell panel{"_frm1", 384, 320, 1};
// The fourth column of 128 starts at x 384, just where `panel` ends.
inline constexpr SheetCell strip{"_frm1", 128, 320, 4};
// One cell fills a row here: frame 21 starts at y 20 × 16 = 320, right below `panel` and `strip`.
inline constexpr SheetCell topBar{"_frm1", 512, 16, 21};
inline constexpr SheetCell bottomBar{"_frm1", 512, 16, 22};
inline constexpr SheetCell sliderTrack{"_frm1", 256, 32, 23};
inline constexpr SheetCell sliderFill{"_frm1", 256, 32, 24};
inline constexpr SheetCell sliderHandle{"_frm1", 32, 32, 193};
inline constexpr SheetCell titleRibbon{"_frm1", 256, 48, 19};
inline constexpr SheetCell squarePanel{"_frm2", 256, 256, 1};
inline constexpr SheetCell cardBack{"_frm2", 128, 128, 15};
inline constexpr SheetCell cardFace{"_frm2", 128, 128, 16};

// Every currency but `coin` gets the token's picture, so a new one needs a case of its own here.
constexpr SheetCell iconOf(Currency currency) {
    return currency == Currency::coin ? coin : token;
}

inline constexpr Color yellow{1, 1, 0};
inline constexpr Color paleYellow{1, 1, 0.5};
inline constexpr Color lemon{1, 1, 0.65};
inline constexpr Color tokenRed{1, 0.1, 0.1};
inline constexpr Color ink = Color::hex(0x54354a); ///< the outline of all pictures

} // namespace qdl::theme

/// The lettered banners of an app.
namespace qdl::title {

// Its 128 points of height take up the first two rows of the 64-high grid, so the next banner is
// frame 3.
inline constexpr SheetCell logo{"_ttl", 512, 128, 1, SheetSet::ui};
inline constexpr SheetCell getready{"_ttl", 512, 64, 3, SheetSet::ui};
inline constexpr SheetCell gameover{"_ttl", 512, 64, 4, SheetSet::ui};
inline constexpr SheetCell custom{"_ttl", 512, 64, 5, SheetSet::ui};
inline constexpr SheetCell leaderboard{"_ttl", 512, 64, 6, SheetSet::ui};

} // namespace qdl::title

/// The pictures of a promoted app; `inFile(row.creative)` says which app.
namespace qdl::creative {

// The suffix makes `sheetOf` take a sheet of 256 by 256, and the file number follows it:
// `inFile(3)` gives "_aV2_3.png". This picture fills the sheet down to y 144, where `banner`
// begins.
inline constexpr SheetCell large{"_aV2_", 256, 144, 1, SheetSet::common};
inline constexpr SheetCell banner{"_aV2_", 256, 48, 4, SheetSet::common};
inline constexpr SheetCell animation{"_aV2_", 64, 64, 13, SheetSet::common};
// With four cells of 64 to a row, frames 13 to 16 are the whole last row; a fifth would lie
// outside the sheet.
inline constexpr int animationFrames = 4;

} // namespace qdl::creative
