/*
 * Maps an icon pattern to a sheet cell with its look settings, and refuses the patterns that it
 * has no cell for.
 */
#include "modes/sheep_icons.hpp"

#include "gameplay/play.hpp"
#include "platform/base/error.hpp"

namespace qdl {
namespace {

constexpr SheetCell firstMelon{"_eff1", 42, 42, 109, SheetSet::gameplay};
constexpr SheetCell dashingPuncher{"_chr3", 42, 42, 2, SheetSet::gameplay};
constexpr SheetCell chanceToken{"_acd_itm1", 42, 42, 133, SheetSet::gameplay};
constexpr int framesOfPuncher = 12; ///< Each edition has its own strip.

} // namespace

IconLook sheepIconLook(Play& play, IconPattern pattern) {
    switch (pattern) {
    case IconPattern::melon: return {firstMelon.plus(play.platform.cosmetic.whole(0, 1)), {}, {100ms}};
    case IconPattern::YlaqSheep:
        // An APP_PLUS of 0 gives cell 2, and one of 1 gives cell 14.
        return {dashingPuncher.plus(play.context.build.APP_PLUS * framesOfPuncher), {1, 0.85}, {125ms, 50ms}};
    case IconPattern::chancetoken: return {chanceToken, {}, {125ms, 480ms}};
    case IconPattern::custom:
    case IconPattern::coin:
    case IconPattern::token:
    case IconPattern::gem: break;
    }
    // The refused patterns are listed above without a default, so a compiler can warn when a new
    // one has no case.
    throw Error("the sheep's sheets draw no icons of this pattern");
}

} // namespace qdl
