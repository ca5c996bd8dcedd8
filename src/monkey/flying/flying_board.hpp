#pragma once

#include "monkey/shared/board_scene.hpp"

namespace qdl {

/// `KY_ldb`: the one board, over the drifting world, always with its list.
const BoardForm& flyingBoard();

} // namespace qdl
