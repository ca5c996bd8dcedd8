/*
 * Turns a line of capsules like a belt and tells which one is next to leave. gatherKnobGroup has
 * to run before capsuleAtExit and step, because both work on the pointers and end places that it
 * stored.
 */
#include "modes/arcade/capsules/capsule_line.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Millis stepTime = 180ms;
constexpr Millis roundTime = 420ms; ///< From the exit to the far end.

} // namespace

std::vector<Cell> CapsuleLine::cells(const Grid& grid) const {
    std::vector<Cell> cells;
    for (Cell cell = knob_ + outwards_; grid.indexOf(cell); cell = cell + outwards_)
        cells.push_back(cell);
    return cells;
}

void CapsuleLine::gatherKnobGroup(std::span<Capsule> capsules) {
    tiGrpGashp_.clear();
    for (Capsule& capsule : capsules) {
        if (capsule.isInMachine() && placeOf(capsule.cell())) {
            capsule.isMobile = true;
            tiGrpGashp_.push_back(&capsule);
        }
    }
    // The old ends stay, but without capsules step moves nothing and capsuleAtExit returns null.
    if (tiGrpGashp_.empty())
        return;
    const auto [nearest, farthest] =
        std::ranges::minmax(tiGrpGashp_, {}, [this](const Capsule* capsule) { return placeOf(capsule); });
    nearEnd_ = placeOf(nearest);
    exit_ = exit_.value_or(nearEnd_);
    // A crossing line can leave a capsule between the exit and the knob, from where it must get back to the exit.
    farEnd_ = std::max(placeOf(farthest), *exit_);
}

Capsule* CapsuleLine::capsuleAtExit() const {
    const auto nearest = std::ranges::find(tiGrpGashp_, nearEnd_, [this](auto* capsule) { return placeOf(capsule); });
    return nearest != tiGrpGashp_.end() && nearEnd_ == exit_ ? *nearest : nullptr;
}

Millis CapsuleLine::step() const {
    Millis time = stepTime;
    for (const Capsule* capsule : tiGrpGashp_) {
        int target = placeOf(capsule) - 1;
        // With the exit at 2 and the far end at 5, a capsule at 4 goes to 3, and the one at 2 goes
        // round to 5.
        if (target < exit_) {
            target = farEnd_;
            time = roundTime;
        }
        capsule->moveTo(knob_ + outwards_ * target, {.time = time, .easing = Easing::inOutExpo});
    }
    return time;
}

std::optional<int> CapsuleLine::placeOf(Cell cell) const {
    const Cell offset = cell - knob_;
    // As outwards_ is one step along an axis, this is the distance along the line. The comparison
    // below rejects cells beside the line, and the knob's own cell fails with 0.
    const int distance = offset.x * outwards_.x + offset.y * outwards_.y;
    return distance > 0 && offset == outwards_ * distance ? std::optional(distance) : std::nullopt;
}

} // namespace qdl
