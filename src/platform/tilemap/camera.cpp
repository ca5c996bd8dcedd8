/*
 * Keeps an unconfined aim and applies the bounds each time the position is asked for, so new
 * bounds or a new zoom count at once. The aim is set directly, by a move or by the focus; a move
 * ends the focus, and a new focus ends the move.
 */
#include "platform/tilemap/camera.hpp"

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

/// All in level points along one axis.
double confine(double centre, const std::optional<CellSpan>& span, double tileSize, double viewSize) {
    if (!span)
        return centre;
    // Columns 1 to 20 of 16 points and a view of 200 keep the centre between 100 and 220. A view
    // of 400 gives 200 and 120, which cross, so their middle, 160, is used.
    const double lowest = (span->first - 1) * tileSize + viewSize / 2;
    const double highest = span->last * tileSize - viewSize / 2;
    return lowest <= highest ? std::clamp(centre, lowest, highest) : (lowest + highest) / 2;
}

} // namespace

void Camera::placeAt(Vec2 position) {
    focus_ = {};
    travel_.reset();
    aim_ = position;
}

void Camera::moveToPosition(Vec2 target, Move move) {
    const Vec2 start = position();
    // Makes the confined position the aim, so the move starts from what is seen and not from a
    // point beyond the bounds.
    placeAt(start);
    travel_ = {start, confined(start + grid_.offset(start, target)), std::move(move)};
}

void Camera::follow(Handle<MapSprite> sprite, Vec2 offset) {
    focus_ = std::move(sprite);
    focusOffset_ = offset;
    if (focus_)
        travel_.reset();
    trackFocus();
}

void Camera::zoomTo(double zoom, Millis time, Easing easing) {
    zooming_.reset();
    if (time > 0ms)
        zooming_ = {zoom_, zoom, {time, easing}};
    else
        zoom_ = zoom;
}

void Camera::trackFocus() {
    if (!focus_)
        return;
    const Vec2 target = focus_->position() + focusOffset_;
    const Vec2 nearest = aim_ + grid_.offset(aim_, target);
    // Bounds are given within the map, so along a bounded axis the camera does not run on over the seam.
    aim_ = {bounds_.columns ? target.x : nearest.x, bounds_.rows ? target.y : nearest.y};
}

std::function<void()> Camera::advance() {
    if (zooming_) {
        zoom_ = zooming_->advance();
        if (zooming_->isOver())
            zooming_.reset();
    }
    if (!travel_)
        return {};
    aim_ = travel_->advance();
    // The move is cleared before its completion is handed out, so a completion that starts another
    // move does not lose it.
    return travel_->isOver() ? std::exchange(travel_, std::nullopt)->move.onComplete : nullptr;
}

Vec2 Camera::confined(Vec2 position) const {
    const Vec2 view = viewSize_ / scale();
    return {confine(position.x, bounds_.columns, grid_.tileSize.x, view.x),
            confine(position.y, bounds_.rows, grid_.tileSize.y, view.y)};
}

} // namespace qdl
