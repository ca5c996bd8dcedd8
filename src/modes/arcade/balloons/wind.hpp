#pragma once

#include "gameplay/map/cells.hpp"

namespace qdl {

struct BalloonTuning;

/// The cells that every screen shows.
inline constexpr CellRect skyInSight{{6, 5}, {22, 15}};

/// From -1 to 1 and back, once in six seconds of play.
double swingAt(int frame);

/// A steady motion in one of eight directions, or none.
struct Draught {
    Cell direction; ///< -1, 0 or 1 on each axis.
    Vec2 velocity;  ///< Level points a frame.

    /// `gusts` is the number of speeds that it is drawn from.
    static Draught draw(Random& random, int gusts, bool mayBeStill = true);
};

/// How one balloon moves. All in level points a frame.
struct Drift {
    Vec2 mvspd; ///< Its steady speed.
    Vec2 sway;  ///< The greatest speed of its swing. A swing along one axis, whichever that is, takes `x`.
};

/// The weather of one game.
class Wind {
public:
    Wind(const BalloonTuning& tuning, Random& random);

    /// Where the balloon of a marked cell starts, so that the wind will not keep it out of reach.
    Cell startOf(Cell marked, Random& random) const;
    Drift drawDrift(Random& random) const;
    /// A balloon's way in the `frame`-th frame of play.
    Vec2 stepOf(const Drift& drift, int frame) const;

private:
    enum class Sway { none, xOnly, yOnly, xAndy };

    Sway drawSway(Random& random) const;
    CellRect upwind() const;

    Draught draught_;
    Sway BlnSwayType_ = Sway::none; ///< The axes along which balloons swing.
    Vec2 swaySigns_;
    bool startsUpwind_;
    bool hasEvenSpeed_;
    bool hasMixedSway_;
};

} // namespace qdl
