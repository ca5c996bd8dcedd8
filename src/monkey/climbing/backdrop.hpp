#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// `newKfarBG`: the cliff of world `GM.bgwld` in `parent`, between two pairs of wall columns that creep down by
/// `speed` points a frame, unless `GM.pausing` is set. The motion ends with `parent`.
void newKfarBG(const Context& context, const Handle<Group>& parent, double speed = 0);

} // namespace qdl
