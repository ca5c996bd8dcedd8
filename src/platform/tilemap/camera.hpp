#pragma once

#include "platform/tilemap/map_sprite.hpp"

namespace qdl {

/// Columns or rows, both ends included.
struct CellSpan {
    int first = 1;
    int last = 1;
};

struct CameraBounds {
    std::optional<CellSpan> columns;
    std::optional<CellSpan> rows;
};

/// Decides which part of a map lies in the middle of the screen, and how large it is shown.
class Camera {
public:
    explicit Camera(const Grid& grid) : grid_(grid) {}

    /// The size of a cell on the screen at zoom 1, in points.
    void setBlockSize(double size) { blockScale_ = size / grid_.tileSize.x; }
    /// The view stays inside `bounds`, and is centred on them where they are smaller than the screen.
    void constrain(CameraBounds bounds) { bounds_ = bounds; }

    /// These end any move and any focus.
    void placeOn(Cell cell) { placeAt(grid_.centreOf(cell)); }
    void placeAt(Vec2 position);
    void moveTo(Cell cell, Move move) { moveToPosition(grid_.centreOf(cell), std::move(move)); }
    void moveToPosition(Vec2 target, Move move);
    /// Keeps the level point `offset` away from `sprite` in the middle. A false handle ends the focus.
    void follow(Handle<MapSprite> sprite, Vec2 offset = {});
    /// The zoom multiplies the block size.
    void zoomTo(double zoom, Millis time = 0ms, Easing easing = Easing::linear);

    /// The level point in the middle of the screen. It does not jump at a seam, so it can lie outside the map.
    Vec2 position() const { return confined(aim_); }
    /// Screen points for one level point.
    double scale() const { return blockScale_ * zoom_; }

private:
    friend class TileMap;

    void trackFocus();
    /// Returns the completion of a move that has just ended.
    std::function<void()> advance();
    Vec2 confined(Vec2 position) const;

    const Grid& grid_;
    Vec2 viewSize_; ///< Screen points.
    Vec2 aim_;      ///< Before the bounds are applied.
    double blockScale_ = 1;
    double zoom_ = 1;
    CameraBounds bounds_;
    Handle<MapSprite> focus_;
    Vec2 focusOffset_;
    std::optional<Glide<Vec2>> travel_;
    std::optional<Glide<double>> zooming_;
};

} // namespace qdl
