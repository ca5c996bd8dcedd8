#pragma once

#include "platform/display/sprite.hpp"
#include "platform/tilemap/glide.hpp"
#include "platform/tilemap/grid.hpp"

namespace qdl {

class TileMap;

/// A sprite on a tile map, made by `TileMap::addSprite`. Its `x` and `y` are level points and may be written.
class MapSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The cell under its position as of the map's last update. Writing it holds until the next one, and does not
    /// move the sprite.
    int locX = 0;
    int locY = 0;
    int layer = 1;
    Vec2 drawOffset; ///< Level points; affects drawing only.

    Cell cell() const { return {locX, locY}; }
    /// Puts it on `cell` at once, dropping any move.
    void placeOn(Cell cell);
    /// Scales it to cover `displaySize` level points.
    void setDisplaySize(Vec2 displaySize);

    /// Ignored, completion included, while the sprite is moving.
    void moveTo(Cell target, Move move);
    void moveToPosition(Vec2 target, Move move);
    /// Leaves the sprite where it is and runs no completion.
    void cancelMove() { journey_.reset(); }
    /// Ends a move at once where it was going, and runs its completion.
    void finishMove();
    bool isMoving() const { return journey_ && isAlive(); }

    Transform localTransform() const override;

protected:
    /// A class that overrides this calls it.
    void onFreed() override { cancelMove(); }

private:
    friend class TileMap;

    /// Returns the completion of a move that has just ended.
    std::function<void()> update(long frame, bool isFrozen);
    void refreshCell();
    const TileMap* map() const { return isAlive() ? map_ : nullptr; }

    const TileMap* map_ = nullptr;
    std::optional<Glide<Vec2>> journey_; ///< Its end is not wrapped.
    long movedInFrame_ = -1;
};

} // namespace qdl
