#pragma once

#include "platform/time/millis.hpp"

#include <vector>

namespace qdl {

class TileMap;

/// How `tileAnimate` counts its frames: on from the tile itself, or from 1 within its set.
enum class FrameChoice { relative, absolute };

/// Gives the tile `id` an endless animation, one pass of which takes `time`.
void tileAnimate(TileMap& map, int id, Millis time, FrameChoice select, const std::vector<int>& frames);

} // namespace qdl
