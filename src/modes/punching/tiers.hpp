#pragma once

#include "modes/punching/kinds.hpp"

#include <array>

namespace qdl::punch {

/// `count` entries of a weighted list.
struct Share {
    Kind kind = Kind::plain;
    int count = 0;
};

inline constexpr int gunCount = 5;
inline constexpr int tierCount = 10;

/// A stretch of waves that are equally hard.
struct Tier {
    int WaveThreshold = 1;                     ///< Its first wave.
    std::array<int, gunCount> FormatGunRate{}; ///< The weight of each gun.
    std::array<Share, 4> newcomers;            ///< What it adds to the mix of the tiers before it.
};

/// Tiers count from 1.
const Tier& tierNumber(int number);
/// The number of the tier that `wave` belongs to; 0 before the first wave.
int tierOfWave(int wave);

} // namespace qdl::punch
