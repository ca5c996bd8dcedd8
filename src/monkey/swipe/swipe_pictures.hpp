#pragma once

#include "framework/ui/sheet_cell.hpp"

#include <string_view>

/// The sword-swipe game's pictures and sounds, which lie in folders of its own.
namespace qdl::swipe {

inline constexpr std::string_view fighter = "_imgKbis/fighter.png";
inline constexpr std::string_view sword = "_imgKbis/sword.png";
inline constexpr std::string_view fist = "_imgKbis/fist.png";   ///< the hand, a disc seen from above
inline constexpr std::string_view stake = "_imgKbis/stake.png"; ///< the anchor of the tether
inline constexpr std::string_view arena = "_imgKbis/arena.png";
inline constexpr Vec2 arenaSize{400, 720}; ///< covers the tallest and the widest screens

inline constexpr SheetCell logo{"_ttl", 512, 128, 1, SheetSet::ui};

inline constexpr std::string_view soundFolder = "_audKbis/";
inline constexpr int swordSounds = 7; ///< "sword1" to "sword7"
inline constexpr int gruntSounds = 5; ///< "ugh1" to "ugh5"; the last is the one of a lost run

} // namespace qdl::swipe
