#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;   ///< Content points.
    Vec2 start;      ///< Where the touch began.
    int id = 0;      ///< Tells fingers apart.
    int numTaps = 0; ///< 1 at the end of a tap and 2 of a double tap, if an object that counts them hands it on.
};

} // namespace qdl
