#pragma once

#include "gameplay/hud/icons.hpp"
#include "gameplay/hud/readouts.hpp"
#include "gameplay/hud/texts.hpp"

#include <vector>

namespace qdl {

/// The `GM.uipasoy` that moves the pause button clear of a banner, in points.
inline constexpr int belowTopBanner = 32;

/// The heads-up display. A mode's set-up may move, hide and reword any of it.
struct Hud {
    Handle<Text> textTime;
    Handle<Text> textScore;
    Handle<FloatingText> textPopUp; ///< For a mode's own words above the player.
    Handle<FloatingText> textCombo;
    Handle<TimeUpText> textTimeUp;
    Handle<Prompt> textStart;
    Handle<Text> textInd1; ///< A small indicator, such as the number of the wave. Hidden.
    Handle<Prompt> textHint;
    Handle<Image> imgStart; ///< The gesture that goes with `textStart`.
    Handle<BonusText> textBonus;
    std::vector<Handle<FailCross>> fails;
    std::vector<Handle<ReadoutPlate>> plates; ///< Under the read-outs that the mode gives a sign.
};

/// Makes the display in its resting state.
Hud createHud(Play& play);

/// Shows the gesture of a game that asks for a tap, not a swipe, beside the start prompt.
void showTapGesture(Play& play);

/// Shows a cross for each of `gpState.curFail`.
void showFails(Play& play);

struct ClockOptions {
    bool countsUp = false;
    bool showDecimals = false;
    Handle<Text> text; ///< In place of `textTime`.
};

/// Moves `gpState.curTime` on by this frame's time and shows it. The clock runs on below 0, but shows 0.
void clockUpdate(Play& play, const ClockOptions& options = {});

} // namespace qdl
