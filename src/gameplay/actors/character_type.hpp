#pragma once

#include "gameplay/direction.hpp"

#include <cstdint>
#include <string_view>

namespace qdl {

/// Which way a hit actor reels.
enum class Reeling : std::uint8_t {
    anyWay,   ///< Any of the four, by chance.
    facing,   ///< The way that it faces.
    sideways, ///< Left or right, by chance.
};

/// What an actor is, as its rules tell it apart from others, and how the engine treats it. The set is open: each
/// family declares its own in its folder, in the namespace `characters`; those that the shared rules tell apart are
/// declared beside those rules. Two are the same character when their names are.
struct CharacterType {
    std::string_view name; ///< As the rules call it, such as "sheep".
    Reeling reels = Reeling::anyWay;
    bool fadesSlowly = false;             ///< When it is taken off the field.
    bool grazes = false;                  ///< Eats the grass it steps on, where the mode's tuning lets it.
    Direction unsetFacing = Direction::d; ///< Shown before anything sets its facing.

    constexpr bool operator==(const CharacterType& other) const { return name == other.name; }
};

/// What has no character of its own.
namespace characters {

inline constexpr CharacterType none{"none"};

} // namespace characters

} // namespace qdl
