#pragma once

#include "core/codes.hpp"
#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// A random view of the map of the level chosen last, in that level's theme and decorated as suits `mode`.
/// In place of a map that cannot be read comes the mode's first, or else the leaderboard's.
void genLevelBackdrop(const Context& context, const Handle<Group>& parent, ModeCode mode);

/// A random view of the leaderboard's own map.
void genBoardBackdrop(const Context& context, const Handle<Group>& parent);

/// Lets evening fall on what `parent` holds so far, so that texts can be read over it.
void dimBackdrop(const Context& context, const Handle<Group>& parent);

} // namespace qdl
