#pragma once

#include "platform/input/touch.hpp"

#include <string_view>

namespace qdl {

struct GpState;

/// Turns the touches on the play field into the swipe state. The first one that ends also starts play.
class SwipeReader {
public:
    void onTouch(const Touch& touch, GpState& state);

private:
    Vec2 start_; ///< Of the latest touch, whichever finger made it.
};

/// Steers by the name of an arrow key, without starting play. Listens only under `DEBUG_KeyControl`.
void onDebugKey(std::string_view arrow, GpState& state);

} // namespace qdl
