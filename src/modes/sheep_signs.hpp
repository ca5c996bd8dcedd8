#pragma once

#include "gameplay/tuning.hpp"

/// The signs of the sheep family's read-outs, in the order in which its read-out sheet draws them.
namespace qdl::signs {

inline constexpr ReadoutSign clock{1};
inline constexpr ReadoutSign sheep{2};
inline constexpr ReadoutSign grass{3};
inline constexpr ReadoutSign sprint{4};
inline constexpr ReadoutSign melons{5};
inline constexpr ReadoutSign punches{6};
inline constexpr ReadoutSign wolves{7};
inline constexpr ReadoutSign moles{8};
inline constexpr ReadoutSign place{9};

} // namespace qdl::signs
