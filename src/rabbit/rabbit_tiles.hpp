#pragma once

#include "core/globals.hpp"

#include <map>
#include <string>

namespace qdl {
struct ImagePaths;
}

namespace qdl::rabbit {

/// The tile ids that the harvest writes or reads by number. The maps name the rest by their properties.
namespace tile_id {
inline constexpr int plantedCrop = 1;
inline constexpr int multiCrop = 168;    ///< And the fruits left: 169 has one.
inline constexpr int charge = 181;       ///< Lit: the next.
inline constexpr int turningForce = 188; ///< And a direction's number, 1 up to 4 left, clockwise.
inline constexpr int shield = 195;       ///< Lit: the next.
inline constexpr int jump = 197;         ///< Lit: the next.
inline constexpr int firstStub = 295;    ///< Of four, which show nothing.
inline constexpr int firstItem = 145;    ///< An item's frame on its sheet is its id less one before this.
inline constexpr int firstSpecial = 433; ///< Keys and gates, whose frames are their icons.
} // namespace tile_id

/// The images that dress a harvest map in `themes`: each land has its own world and items, the markers and the keys
/// and gates are the same in all.
std::map<std::string, std::string> themedTileSets(const ImagePaths& paths, const TileThemes& themes);

} // namespace qdl::rabbit
