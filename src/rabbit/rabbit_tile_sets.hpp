#pragma once

#include "core/globals.hpp"

#include <map>
#include <string>

namespace qdl {
struct ImagePaths;
}

namespace qdl::rabbit {

/// The images that dress a harvest map in `themes`: each land has its own world and items, while the markers, keys
/// and gates are the same in all.
std::map<std::string, std::string> themedTileSets(const ImagePaths& paths, const TileThemes& themes);

} // namespace qdl::rabbit
