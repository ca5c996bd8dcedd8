#pragma once

#include "modes/arcade/capsules/capsule.hpp"

#include <span>

namespace qdl {

/// The row or column of capsules that runs from a knob to the edge of the map, and turns like a belt.
/// Places on it are distances from the knob, in cells.
class CapsuleLine {
public:
    CapsuleLine(Cell knob, Direction side) : knob_(knob), outwards_(mvAtlas(side)) {}

    /// From the knob outwards.
    std::vector<Cell> cells(const Grid& grid) const;

    /// Finds the capsules that stand on the line now; lines may cross and share them. The nearest that it ever
    /// finds first marks the exit.
    void gatherKnobGroup(std::span<Capsule> capsules);
    /// The nearest capsule as last gathered, if it stands at the exit.
    Capsule* capsuleAtExit() const;
    /// Moves each capsule one cell towards the knob, and from the exit round to the far end. Returns how long the
    /// slowest takes.
    Millis step() const;

private:
    /// Nothing for a cell off the line.
    std::optional<int> placeOf(Cell cell) const;
    int placeOf(const Capsule* capsule) const { return *placeOf(capsule->cell()); }

    Cell knob_;
    Cell outwards_;
    std::vector<Capsule*> tiGrpGashp_; ///< Its capsules, as last gathered.
    std::optional<int> exit_;
    int nearEnd_ = 0;
    int farEnd_ = 0;
};

} // namespace qdl
