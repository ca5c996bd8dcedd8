#pragma once

#include "gameplay/actors/factory.hpp"
#include "rules/shared_kinds.hpp"

#include <span>

/// The rabbit family's own kind of object, beside the shared ones that its harvest makes.
namespace qdl::kinds {

inline constexpr ObjectKind item_star{"item_star"};

} // namespace qdl::kinds

/// The rabbit family's own characters, beside those that the shared rules tell apart.
namespace qdl::characters {

inline constexpr CharacterType tilvane{"tilvane"};     ///< The rabbit that harvests.
inline constexpr CharacterType item_star{"item_star"}; ///< A star, a shard or a piece of one.

} // namespace qdl::characters

namespace qdl::rabbit {

/// What the rabbit family's factory makes of each kind of object: sheets, cell sizes, sequences and lists.
std::span<const ObjectKindRow> rabbitObjectKinds();

} // namespace qdl::rabbit
