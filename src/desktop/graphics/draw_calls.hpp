#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/draw_list.hpp"

#include <optional>
#include <vector>

namespace qdl {

/// Batches of one texture that go to the screen together, back to front.
using DrawCall = std::vector<const Batch*>;

/// Gathers the batches of `list` into few calls. Sprites that are sorted by depth keep changing sheets, but a batch
/// may be drawn before its turn as long as it covers none of those that it overtakes: the picture stays the same.
std::vector<DrawCall> planDrawCalls(const DrawList& list);

/// What of `list` can be seen in `visible`, where a batch covers all of it with opaque colour: no batch before that
/// cover, and where the cover is of one colour, that colour as the background. Nothing where no batch is such a
/// cover. A scene's fade begins so, and its first picture then needs none of the sheets under the cover.
std::optional<DrawList> withoutHidden(const DrawList& list, const Rect& visible);

} // namespace qdl
