#pragma once

#include "core/purse.hpp"
#include "framework/ui/cell.hpp"
#include "platform/base/color.hpp"

/// The pictures that every UI theme has, and the colours of the texts that go with them.
namespace qdl::theme {

// Round buttons and icons.
inline constexpr Cell credits{"_btn", 48, 48, 1};
inline constexpr Cell smallNext{"_btn", 48, 48, 4};
inline constexpr Cell help{"_btn", 48, 48, 5};
inline constexpr Cell settings{"_btn", 48, 48, 6};
inline constexpr Cell music{"_btn", 48, 48, 7};
inline constexpr Cell effects{"_btn", 48, 48, 8};
inline constexpr Cell smallRate{"_btn", 48, 48, 9};
inline constexpr Cell muteMark{"_btn", 48, 48, 10};
inline constexpr Cell coinBonus{"_btn", 48, 48, 11};
inline constexpr Cell tokenBonus{"_btn", 48, 48, 12};
inline constexpr Cell moreGames{"_btn", 48, 48, 15};
inline constexpr Cell token{"_btn", 48, 48, 16};
inline constexpr Cell coin{"_btn", 48, 48, 17};
inline constexpr Cell gem{"_btn", 48, 48, 18};
inline constexpr Cell priceBadge{"_btn", 48, 48, 19};

// Wide buttons.
inline constexpr Cell back{"_btn", 96, 48, 11}; ///< Also stands for OK, menu and close.
inline constexpr Cell retry{"_btn", 96, 48, 12};
inline constexpr Cell randomRetry{"_btn", 96, 48, 13};
inline constexpr Cell rate{"_btn", 96, 48, 14};
inline constexpr Cell globalBoard{"_btn", 96, 48, 15};
inline constexpr Cell share{"_btn", 128, 48, 13};
inline constexpr Cell videoReward{"_btn", 128, 48, 14};
inline constexpr Cell arcade{"_btn", 128, 48, 15};
inline constexpr Cell blank{"_btn", 128, 48, 16};
inline constexpr Cell smallBlank{"_btn", 64, 32, 50};
inline constexpr Cell dailyReward{"_btn", 128, 64, 15};
inline constexpr Cell reportFault{"_btn", 96, 24, 45};
inline constexpr Cell suggest{"_btn", 96, 24, 50};

// Large round and square ones.
inline constexpr Cell resume{"_btn", 64, 64, 33};
inline constexpr Cell roundRetry{"_btn", 64, 64, 34};
inline constexpr Cell menu{"_btn", 64, 64, 35};
inline constexpr Cell next{"_btn", 64, 64, 36};
inline constexpr Cell textMessage{"_btn", 64, 64, 37};
inline constexpr Cell mail{"_btn", 64, 64, 38};
inline constexpr Cell socialPage{"_btn", 64, 64, 39};
inline constexpr Cell microblog{"_btn", 64, 64, 40};
inline constexpr Cell chartDay{"_btn", 64, 64, 41};
inline constexpr Cell chartDayReached{"_btn", 64, 64, 42};
inline constexpr Cell promoFrame{"_btn", 64, 64, 43};
inline constexpr Cell sheepFriend{"_btn", 64, 64, 45};
inline constexpr Cell unknownFriend{"_btn", 64, 64, 46};
inline constexpr Cell emptyStar{"_btn", 64, 64, 47};
inline constexpr Cell star{"_btn", 64, 64, 48};
inline constexpr Cell chineseMicroblog{"_btn", 64, 64, 56};
inline constexpr Cell play{"_btn", 112, 96, 17};
inline constexpr Cell random{"_btn", 112, 96, 18};
inline constexpr Cell leaderboard{"_btn", 112, 96, 20};

// Small ones.
inline constexpr Cell pause{"_btn", 32, 32, 241};
inline constexpr Cell close{"_btn", 32, 32, 242};
inline constexpr Cell left{"_btn", 32, 32, 243};
inline constexpr Cell right{"_btn", 32, 32, 244};
inline constexpr Cell down{"_btn", 32, 32, 245};
inline constexpr Cell up{"_btn", 32, 32, 246};
inline constexpr Cell checkMark{"_btn", 32, 32, 256};

// Frames.
inline constexpr Cell panel{"_frm1", 384, 320, 1};
inline constexpr Cell strip{"_frm1", 128, 320, 4};
inline constexpr Cell topBar{"_frm1", 512, 16, 21};
inline constexpr Cell bottomBar{"_frm1", 512, 16, 22};
inline constexpr Cell sliderTrack{"_frm1", 256, 32, 23};
inline constexpr Cell sliderFill{"_frm1", 256, 32, 24};
inline constexpr Cell sliderHandle{"_frm1", 32, 32, 193};
inline constexpr Cell squarePanel{"_frm2", 256, 256, 1};
inline constexpr Cell cardBack{"_frm2", 128, 128, 15};
inline constexpr Cell cardFace{"_frm2", 128, 128, 16};

constexpr Cell iconOf(Currency currency) {
    return currency == Currency::coin ? coin : token;
}

inline constexpr Color yellow{1, 1, 0};
inline constexpr Color paleYellow{1, 1, 0.5};
inline constexpr Color tokenRed{1, 0.1, 0.1};

} // namespace qdl::theme

/// The lettered banners of an app.
namespace qdl::title {

inline constexpr Cell logo{"_ttl", 512, 128, 1, SheetSet::ui};
inline constexpr Cell getready{"_ttl", 512, 64, 3, SheetSet::ui};
inline constexpr Cell gameover{"_ttl", 512, 64, 4, SheetSet::ui};
inline constexpr Cell custom{"_ttl", 512, 64, 5, SheetSet::ui};
inline constexpr Cell leaderboard{"_ttl", 512, 64, 6, SheetSet::ui};

} // namespace qdl::title

/// The pictures of a promoted app; `inFile(row.creative)` says which app.
namespace qdl::creative {

inline constexpr Cell large{"_aV2_", 256, 144, 1, SheetSet::common};
inline constexpr Cell banner{"_aV2_", 256, 48, 4, SheetSet::common};
inline constexpr Cell animation{"_aV2_", 64, 64, 13, SheetSet::common};
inline constexpr int animationFrames = 4;

} // namespace qdl::creative
