#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"

#include <array>

namespace qdl {

// Where the sheep's and the rabbit's game-play sheets, each in its own folder, hold the pictures of the play scene.

/// The gesture's cell is two points short of square, which makes the third row end above the particles that lie right
/// below it.
inline constexpr HudCells playHudCells{
    .swipeGesture = {"_eff1", 128, 126, 11, SheetSet::gameplay},
    .tapGesture = 10,
    .failCross = {"_eff1", 84, 84, 34, SheetSet::gameplay},
    .plateEnd = {"_hud", 24, 48, 1, SheetSet::gameplay},
    .firstSign = {"_hud", 48, 48, 11, SheetSet::gameplay},
};

/// The play scene's own words, which both families show.
inline constexpr HudWords playSceneWords{.startGroup = "GamePlay",
                                         .startKey = "swipestart",
                                         .timeUp = "Time Up!",
                                         .hint = "Hint Here!",
                                         .combo = "Combo ",
                                         .bonus = "Bonus: "};

/// The free edition's player lies on the first sheet, the paid ones' on the second, each in a set of its own.
inline constexpr auto playerLooks =
    std::to_array<CharacterLook>({{.sheet = 1, .set = 1}, {.sheet = 2, .set = 1}, {.sheet = 2, .set = 2}});

} // namespace qdl

/// The sign of the harvest's read-out, crops left to eat, which both families' read-out sheets draw after the sheep's
/// own nine.
namespace qdl::signs {

inline constexpr ReadoutSign crops{10};

} // namespace qdl::signs
