#pragma once

#include "gameplay/steps/tile_checks.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

/// The line that ends a lap or a run.
TrackMark goalLine(const Play& play);

/// How far a runner skids from the step time `mvspd`, in level points: a cell for each `perCell` of its speed.
double skidLength(Millis mvspd, Millis perCell);

/// Lets `host` skid `length` to the right. What it carries lags a little behind. The player trails smoke.
void skid(Play& play, Actor& host, Actor& addOn, double length);
/// The end of a run that is too slow for a skid.
void flop(Play& play, Actor& host, Actor& addOn);

/// Rings the goal in, and sends `bonus` on its way to the score.
void announceGoal(Play& play, int bonus);

} // namespace qdl
