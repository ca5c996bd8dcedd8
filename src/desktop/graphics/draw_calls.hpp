#pragma once

#include "platform/display/draw_list.hpp"

#include <vector>

namespace qdl {

/// Batches of one texture that go to the screen together, back to front.
using DrawCall = std::vector<const Batch*>;

/// Gathers the batches of `list` into few calls. Sprites that are sorted by depth keep changing sheets, but a batch
/// may be drawn before its turn as long as it covers none of those that it overtakes: the picture stays the same.
std::vector<DrawCall> planDrawCalls(const DrawList& list);

} // namespace qdl
