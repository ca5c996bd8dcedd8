#include "gameplay/scene/swipe_reader.hpp"

#include "gameplay/state.hpp"

#include <cmath>

namespace qdl {
namespace {

/// A touch that ends further than this many points from its start, along either axis, is a swipe.
constexpr double swipeThreshold = 32;

/// The longer axis wins, and a tie is vertical.
std::optional<Direction> resolveSwipe(Vec2 stroke) {
    if (std::abs(stroke.x) <= swipeThreshold && std::abs(stroke.y) <= swipeThreshold)
        return std::nullopt;
    if (std::abs(stroke.x) > std::abs(stroke.y))
        return stroke.x < 0 ? Direction::l : Direction::r;
    return stroke.y < 0 ? Direction::u : Direction::d;
}

} // namespace

void SwipeReader::onTouch(const Touch& touch, GpState& state) {
    if (touch.phase == TouchPhase::began) {
        start_ = touch.position;
        state.ntap = true;
    }
    if (touch.phase != TouchPhase::ended)
        return;
    if (state.gamestart == GameStart::waiting && !state.cameraMoving)
        state.gamestart = GameStart::requested;
    if (const auto direction = resolveSwipe(touch.position - start_)) {
        state.dswp = direction;
        state.nswp = true;
    }
}

void onDebugKey(std::string_view arrow, GpState& state) {
    state.dswp = parseDirection(arrow.substr(0, 1));
    state.nswp = true;
    state.ntap = true;
}

} // namespace qdl
