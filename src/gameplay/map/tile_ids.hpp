#pragma once

#include "platform/base/random.hpp"

/// The tiles that the engine writes into a map. A tile's properties come with its id, from the map's tile sets.
namespace qdl::tiles {

/// Tiles with consecutive ids.
struct Run {
    int first = 0;
    int last = 0;

    int pick(Random& random) const { return random.whole(first, last); }
};

inline constexpr int empty = 0;
inline constexpr Run doodads{145, 158};
inline constexpr Run logoTop{265, 266};
inline constexpr Run logoBottom{277, 283};
inline constexpr Run grazedGround{295, 298};
inline constexpr Run moleHoles{321, 324};

// Junctions, by the way that is closed.
inline constexpr int junctionNoDown = 481;
inline constexpr int junctionNoUp = 482;
inline constexpr int junctionNoRight = 483;
inline constexpr int junctionNoLeft = 484;
inline constexpr int crossing = 489;

} // namespace qdl::tiles
