#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// Six arrows round the edge of the screen that set `GM.ctrl_single`.
void genController(const Context& context, const Handle<Group>& parent);

} // namespace qdl
