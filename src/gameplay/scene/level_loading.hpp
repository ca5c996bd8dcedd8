#pragma once

#include "platform/tilemap/tile_map.hpp"

namespace qdl {

struct Context;
struct PlayProfile;
struct PlayRequest;
struct WorldTuning;

/// Puts the level or room of `request` into `view`. A level that cannot be read gives way to the mode's first, in
/// `request` too. Throws Error when that, or the room, cannot be read either.
Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world, PlayRequest& request);

} // namespace qdl
