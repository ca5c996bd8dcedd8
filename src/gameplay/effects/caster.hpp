#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "gameplay/actors/actor.hpp"
#include "platform/display/handle.hpp"
#include "platform/time/timeline.hpp"

#include <optional>

namespace qdl {

class Play;

enum class CastStyle {
    mass,       ///< The caster throws one icon, which splashes from the emitter "E20".
    popGet,     ///< There and back again.
    popGetLeft, ///< The same in the layer that scrolls with the map.
    popFollow,  ///< One way, in that layer.
    growFly,    ///< Grows where it starts, and then flies.
    expandFade, ///< Swells and fades, in the layer that scrolls with the map.
    thrinkFade, ///< Shrinks and fades, in that layer.
};

/// What the icons show. Every family has `custom`, `coin`, `token` and `gem`; the looks of the others are those of
/// its profile's `iconLook`.
enum class IconPattern { custom, melon, YlaqSheep, coin, token, gem, chancetoken };

struct IconScales {
    double start = 1;
    double end = 1;
};

struct IconTiming {
    Millis unit = 0ms; ///< The k-th icon of a cast takes k of these for its way.
    Millis delay = 0ms;
};

/// The widths and heights, in points, of the boxes about the two ends within which they are drawn at random; 0 keeps
/// that coordinate as it is.
struct Tremble {
    Vec2 start;
    Vec2 end;
};

/// What the icons of a pattern show, and how they scale and time their ways.
struct IconLook {
    SheetCell image;
    IconScales scales;
    IconTiming timing;
};

struct CastSpec {
    CastStyle oType = CastStyle::popGet;        ///< How the icons fly.
    IconPattern oPattern = IconPattern::custom; ///< What they show.
    SheetCell custom;                           ///< Of the pattern `custom`.
    int oNum = 1;                               ///< How many there are.
    Vec2 from; ///< Screen points, or those of `dispGroups.pc` for the styles that scroll with the map.
    Vec2 to;
    std::optional<IconScales> scl;  ///< Scales in place of the pattern's.
    std::optional<IconTiming> trns; ///< Times in place of the pattern's.

    // Of `growFly`.
    bool flip = false; ///< Mirrors the icon.
    std::optional<Tremble> tremble;
    Callback callback; ///< Runs for each icon that lands.

    Handle<Actor> caster; ///< Of `mass`.
};

/// Sends icons flying. Once the game is over, those that arrive stay where they are and run no callback.
void Cast(Play& play, const CastSpec& spec);

/// Callbacks that put a landed icon into the purse.
Callback addcoin(Play& play);
Callback addtoken(Play& play);

/// The channel of the sounds of landing icons, where one that comes too soon after another is dropped.
inline constexpr int landingChannel = 4;

} // namespace qdl
