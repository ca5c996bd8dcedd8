#pragma once

#include "platform/base/color.hpp"
#include "platform/tilemap/grid.hpp"

#include <array>
#include <vector>

namespace qdl {

class Random;
class TileMap;

struct Lamp {
    Cell cell;
    int layer = 0;
};

/// Lamps that always share their colour.
using LampGroup = std::vector<Lamp>;

/// A room's lights. Each group runs through a round of colours of its own, and all change together.
class Neon {
public:
    Neon() = default;
    Neon(const std::vector<LampGroup>& groups, Random& random);

    /// One frame.
    void neonUpdate(TileMap& map);

private:
    static constexpr int maxcolor = 8; ///< Colours in a round.

    struct Chain {
        LampGroup lamps;
        std::array<Color, maxcolor> colors;
    };

    std::vector<Chain> neonGrpHolder_; ///< The groups that have lamps.
    int frames_ = 0;
    int icolor_ = 0; ///< The place in the round of the next colour.
};

} // namespace qdl
