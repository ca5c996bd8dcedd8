#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position; ///< Content points.
    Vec2 start;    ///< Where the touch began.
    int id = 0;    ///< Tells fingers apart.
};

} // namespace qdl
