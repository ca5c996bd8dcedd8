#pragma once

#include "core/purse.hpp"

#include <array>
#include <vector>

namespace qdl {

/// One thing that the shop sells: a part of the monkey, or a world.
struct PartItem {
    bool unlock = false; ///< owned
    Currency costtype = Currency::coin;
    int cost = 0; ///< in that currency; coin prices are multiples of 50
    int z = 1;    ///< layer of the part in the monkey, 1 to 7; not read for worlds
};

inline constexpr std::size_t partSlots = 5;
inline constexpr std::size_t slots = partSlots + 1; ///< the sixth is the worlds
inline constexpr std::size_t worldSlot = 5;         ///< from 0

/// Item lists by slot; item k of the world slot is world k.
using Catalogue = std::array<std::vector<PartItem>, slots>;
/// An item number from 1 per slot, the sixth the world.
using Outfit = std::array<int, slots>;

/// The catalogue of an edition, with what a new player owns.
Catalogue flyingCatalogue(bool isPaid);
/// Per slot, the highest item number that the edition sells.
std::array<int, slots> partLimits(bool isPaid);

} // namespace qdl
