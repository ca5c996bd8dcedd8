#pragma once

#include "gameplay/map/cells.hpp"
#include "gameplay/tuning.hpp"
#include "modes/common/strip.hpp"
#include "platform/tilemap/camera.hpp"

#include <span>
#include <vector>

namespace qdl {

class Actor;
class Play;

// The course that running, racing and charging share: a band of lanes on a strip.

inline constexpr WorldTuning courseWorld{.sortResolution = 1, .wrapsX = true};
inline constexpr CellSpan lanes{5, 11}; ///< Rows.
inline constexpr int startLane = 8;
inline constexpr int courseAreas = 32; ///< All three modes use those of the running mode.

/// How a mode shows its course.
struct CourseLook {
    double blockSize = 0;    ///< Of a cell on the screen, in points.
    double laidDoodads = 0;  ///< The chance of a decoration on a cell that is there from the start,
    double builtDoodads = 0; ///< and on one of a rebuilt column.
};

/// The easiest areas in a random order: they fill a streamed map until the track is built over them.
std::vector<int> sceneryAreas(Play& play);
/// The eight areas of the chosen level of running, in a random order.
std::vector<int> runningAreas(Play& play);
/// The sixteen areas of the chosen level of racing or charging, in a random order.
std::vector<int> racingAreas(Play& play);

/// Fills the sections after the start with `areas`, from the second of them on.
void laySections(Play& play, std::span<const int> areas);
/// Scatters decorations over the first `columns`.
void dressCourse(Play& play, double doodadChance, int columns);

/// Puts the player's sheep on the start lane, and monkeys by the wayside.
Actor& placeRunner(Play& play, int column);
/// Keeps the player in the left part of the screen.
void watchRunner(Play& play, const CourseLook& look);

} // namespace qdl
