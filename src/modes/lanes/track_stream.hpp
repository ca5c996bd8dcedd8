#pragma once

#include "gameplay/map/cells.hpp"

#include <optional>
#include <string>
#include <vector>

namespace qdl {

class Play;

/// Makes a short looped map an endless track, by rebuilding one column at a time out of sight ahead of the player.
class TrackStream {
public:
    explicit TrackStream(Play& play) : play_(play) {}

    std::vector<int> TabAreaIndex; ///< The area built during each section. Any later section takes a random one.
    int curSection = 1;            ///< Counts the sections that the player has been in.

    /// Counts the section that the player has just entered, if it has.
    bool entersSection();

    /// Each rebuilds the column that is due, if one is, and returns its cells for the mode to thin out.
    std::optional<CellRect> rebuild();
    std::optional<CellRect> rebuildFrom(const std::string& area, int areaWidth);

    /// Scatters decorations over a rebuilt column.
    void dress(const CellRect& column, double doodadChance);

private:
    int randomArea();

    Play& play_;
    int refreshSection_ = 1;       ///< The section of the map that the player was last seen in.
    int ddregen_ = 0;              ///< The column last rebuilt.
    std::optional<int> drawnArea_; ///< Of a section that the list does not reach.
};

} // namespace qdl
