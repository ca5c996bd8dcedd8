#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

/// How a level came to its end, which the overlay's title tells.
enum class LevelEnd { cleared, lost };

/// The overlay at the end of a rabbit level: on a frame under its title, the `curStar` of three stars won and
/// "menu", "retry", "next" (only after a clear); "share" below it.
void genClearMenu(const Context& context, const Handle<Group>& parent, int curStar = 0,
                  LevelEnd end = LevelEnd::cleared);

} // namespace qdl
