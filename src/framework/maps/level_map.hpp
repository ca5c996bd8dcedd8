#pragma once

#include "core/globals.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <span>

namespace qdl {

struct Context;
struct ImagePaths;

/// The side of a cell on the screen at zoom 1, in points.
inline constexpr double usualBlockSize = 42;

/// The images that dress a level map in `themes`, for `TileMapOptions::tileSetImages`.
std::map<std::string, std::string> themedTileSets(const ImagePaths& paths, const TileThemes& themes);

/// Makes in `parent` the first of the map `files` that can be read, with a console line for each one that cannot.
/// A false handle if there is none.
Handle<TileMap> loadFirstMap(const Context& context, const Handle<Group>& parent, std::span<const std::string> files,
                             const TileMapOptions& options);

/// The border that is only scenery, in cells: the map's properties `offX` and `offY`.
Cell marginsOf(const TileMap& map);

/// The whole map less that border.
CameraBounds innerBounds(const TileMap& map);

} // namespace qdl
