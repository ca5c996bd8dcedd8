#pragma once

#include "monkey/shared/pool.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/world.hpp"

namespace qdl {

struct Context;

/// Two columns with an opening between them, made once and reused. The upper one stands for the pair.
class ColumnPair {
public:
    using Pool = qdl::Pool<ColumnPair*>;

    /// Made off, in `pool`.
    ColumnPair(const Context& context, const Handle<Group>& layer, World& world, int worldNumber, double gapSize,
               Pool& pool);
    ColumnPair(const ColumnPair&) = delete;
    ColumnPair& operator=(const ColumnPair&) = delete;

    /// Shows both columns at `x`, the opening `gapSize` high and centred on `gapCentre`.
    void activate(double x, double gapCentre);
    /// Hides both, and goes back to the pool.
    void deactivate();

    double x() const { return upper_->x; }

    double currPosY = 0;            ///< the centre of the opening
    bool hasGivenPoint = false;     ///< the monkey has passed it
    ColumnPair* nextPair = nullptr; ///< placed after it

private:
    void setShown(bool isShown);

    Handle<Sprite> upper_;
    Handle<Sprite> lower_;
    Body upperBody_;
    Body lowerBody_;
    double gapSize_;
    Pool& pool_;
};

} // namespace qdl
