#pragma once

#include <string_view>

namespace qdl {

/// What an actor is, as its rules tell it apart from others. The set is open: each family declares its own in its
/// folder, in the namespace `characters`; those that the shared rules tell apart are declared beside those rules.
struct CharacterType {
    std::string_view name; ///< As the rules call it, such as "sheep".

    constexpr bool operator==(const CharacterType&) const = default;
};

/// The characters that the engine itself tells apart, and none.
namespace characters {

inline constexpr CharacterType none{"none"};
inline constexpr CharacterType sheep{"sheep"};             ///< Grazes as it steps.
inline constexpr CharacterType playerSheep{"playerSheep"}; ///< Reels the way that it faces.
inline constexpr CharacterType wolf{"wolf"};               ///< Reels left or right, and fades slowly.
inline constexpr CharacterType bunnyrider{"bunnyrider"};   ///< An add-on, which faces right until set.
inline constexpr CharacterType rocketpack{"rocketpack"};   ///< An add-on too.

} // namespace characters

} // namespace qdl
