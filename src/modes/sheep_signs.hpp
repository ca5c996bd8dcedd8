#pragma once

#include "gameplay/tuning.hpp"

/// The sheep family's own signs of its read-outs, in the order in which its read-out sheet draws them; the harvest's
/// follows them.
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
