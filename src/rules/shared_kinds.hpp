#pragma once

#include "gameplay/actors/character_type.hpp"
#include "gameplay/actors/object_kind.hpp"

/// The kinds of object that more than one family makes: those that the shared rules make, and the one-off sprite.
/// A family whose modes use them has a row for each in its profile's table.
namespace qdl::kinds {

inline constexpr ObjectKind player{"player"};
inline constexpr ObjectKind kdrGuest{"kdrGuest"}; ///< A monkey that looks on (`addGuest`).
inline constexpr ObjectKind hostile{"hostile"};   ///< An intruder of the harvest's map. The set is its kind.
inline constexpr ObjectKind summon{"summon"};     ///< An intruder that a power-up calls in.
inline constexpr ObjectKind custom{"custom"};     ///< A one-off sprite that plays the sequence of its spec.

} // namespace qdl::kinds

/// The character that the shared harvest makes, for more than one family.
namespace qdl::characters {

inline constexpr CharacterType intruder{"intruder"}; ///< What comes for the crops.

} // namespace qdl::characters
