#pragma once

#include "gameplay/actors/factory.hpp"
#include "rules/shared_kinds.hpp"

#include <optional>
#include <span>

/// The sheep family's own kinds of object, beside the shared ones that its modes make too.
namespace qdl::kinds {

inline constexpr ObjectKind player_punch{"player_punch"};
inline constexpr ObjectKind mole_punch{"mole_punch"}; ///< Tappable.
inline constexpr ObjectKind fullwolf{"fullwolf"};     ///< A wolf that faces four ways.
inline constexpr ObjectKind sheep{"sheep"};           ///< Set 0 is a random one.
inline constexpr ObjectKind kdrYket{"kdrYket"};       ///< A monkey with a job.
inline constexpr ObjectKind wlf{"wlf"};               ///< A wolf from the side.
inline constexpr ObjectKind bunnyrider{"bunnyrider"};
inline constexpr ObjectKind rocketpack{"rocketpack"};
inline constexpr ObjectKind cloud{"cloud"};   ///< Set 1 or 2.
inline constexpr ObjectKind gadget{"gadget"}; ///< The set is the frame shown. Tappable.

} // namespace qdl::kinds

/// The lists that several of the sheep's modes share.
namespace qdl::lists {

inline constexpr ActorList sheep{"sheep"}; ///< Loose sheep.
inline constexpr ActorList wolf{"wolf"};

} // namespace qdl::lists

/// The sheep family's own characters, beside those that the shared rules tell apart.
namespace qdl::characters {

inline constexpr CharacterType sheep{.name = "sheep", .grazes = true};
inline constexpr CharacterType playerSheep{.name = "playerSheep", .reels = Reeling::facing};
inline constexpr CharacterType wolf{.name = "wolf", .reels = Reeling::sideways, .fadesSlowly = true};
/// Add-ons, which face right until set.
inline constexpr CharacterType bunnyrider{.name = "bunnyrider", .unsetFacing = Direction::r};
inline constexpr CharacterType rocketpack{.name = "rocketpack", .unsetFacing = Direction::r};

inline constexpr CharacterType mole{"mole"};
inline constexpr CharacterType bomb{"bomb"};   ///< A bomb that rises out of a hole.
inline constexpr CharacterType bunny{"bunny"}; ///< A rabbit that rises out of a hole.

} // namespace qdl::characters

namespace qdl {

/// The frame sets of the sheet "_chr1".
namespace sheep_set {
inline constexpr int random = 0;
inline constexpr int white = 1;
inline constexpr int bomb = 2;
inline constexpr int yellow = 3;
inline constexpr int brown = 4;
} // namespace sheep_set

/// The values are the reach of the explosion, in cells.
enum class BombSize { bombS = 1, bombM = 2, bombL = 3 };

/// What the sheep family's factory makes of each kind of object: sheets, cell sizes, sequences and lists.
std::span<const ObjectKindRow> sheepObjectKinds();

/// What the tags of the sheep family's maps make.
std::span<const SpawnTag> sheepSpawnTags();

/// Makes a sheep. One of the bomb set goes off with the reach of `bomb`, if that is given; any other is a sheep.
Handle<Actor> genSheep(Play& play, Cell cell, const ObjectSpec& spec, std::optional<BombSize> bomb = {});

} // namespace qdl
