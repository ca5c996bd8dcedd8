#pragma once

#include "gameplay/tuning.hpp"

/// The signs of the sheep family's read-outs. Its read-out sheet draws them one after another, in this order.
namespace qdl::signs {

inline constexpr int firstSheepSign = 11;

inline constexpr ReadoutSign clock{firstSheepSign};
inline constexpr ReadoutSign sheep{firstSheepSign + 1};
inline constexpr ReadoutSign grass{firstSheepSign + 2};
inline constexpr ReadoutSign sprint{firstSheepSign + 3};
inline constexpr ReadoutSign melons{firstSheepSign + 4};
inline constexpr ReadoutSign punches{firstSheepSign + 5};
inline constexpr ReadoutSign wolves{firstSheepSign + 6};
inline constexpr ReadoutSign moles{firstSheepSign + 7};
inline constexpr ReadoutSign place{firstSheepSign + 8};

} // namespace qdl::signs
