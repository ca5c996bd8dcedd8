#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// The overlay at the end of a rabbit level: the `curStar` of three stars won, and "menu", "retry", "next", "share".
void genClearMenu(const Context& context, const Handle<Group>& parent, int curStar = 0);

} // namespace qdl
