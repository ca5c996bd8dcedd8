#pragma once

#include "gameplay/map/areas.hpp"
#include "platform/base/geometry.hpp"

#include <functional>

namespace qdl {

class Actor;

// A strip is a long, low map whose ends are joined, made of areas that lie side by side.

inline constexpr int MapSectionSize = 8; ///< The columns of a section, and of an area.
inline constexpr int startColumns = 16;  ///< These come with the level's map; the rest is made of areas.

/// Fills each section after the start with the area that `areaOf` names for it. Sections count from 0.
void layStrip(Play& play, const std::function<int(int section)>& areaOf, const AreaOptions& options = {});

struct StripView {
    double blockSize = 0; ///< Of a cell on the screen, in points.
    double lookAhead = 0; ///< Level points from the one who is followed to the middle of the screen.
};

/// Has the camera follow `leader` along the strip.
void watchStrip(Play& play, Actor& leader, const StripView& view);

} // namespace qdl
