#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// A group at `centre` that holds the theme's large frame, scaled to fit the screen. What stands on the frame is laid
/// out about its centre, the same in both orientations, within 176 points across and 146 up and down.
Handle<Group> genPanelFrame(const Context& context, const Handle<Group>& parent, Vec2 centre);

} // namespace qdl
