#pragma once

#include "monkey/shared/board_scene.hpp"

namespace qdl {

/// `Kfar_ldb`: the four boards, one a mode, over the creeping wall.
const BoardForm& climbingBoard();

} // namespace qdl
