#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// A group at `centre` that holds the theme's large frame, scaled to fit the screen. What stands on the frame is laid
/// out about its centre, the same in both orientations, within 176 points across and 146 up and down.
Handle<Group> genPanelFrame(const Context& context, const Handle<Group>& parent, Vec2 centre);

/// The title of what stands on `frame`, on the ribbon of all titles, across the frame's top edge.
Handle<Group> genPanelTitle(const Context& context, const Handle<Group>& frame, std::string title);

/// Points from the centre of a frame down to the top of the room that its title leaves.
inline constexpr double panelTopUnderTitle = -100;

} // namespace qdl
