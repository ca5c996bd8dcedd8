#pragma once

#include "platform/tilemap/tile_map.hpp"

namespace qdl {

struct Context;
struct PlayProfile;
struct WorldTuning;

/// Puts the level or room that the menu has chosen into `view`. A level that cannot be read gives way to
/// the mode's first. Throws Error when that, or the room, cannot be read either.
Handle<TileMap> loadLevel(const Context& context, const Handle<Group>& view, const PlayProfile& profile,
                          const WorldTuning& world);

} // namespace qdl
