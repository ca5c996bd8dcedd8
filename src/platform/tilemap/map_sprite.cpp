/*
 * Keeps a sprite's position and its cell on the map in step. A move is held as a glide, which
 * update() takes one step further, and a move that ends there hands its completion back to the
 * caller in place of running it. Placing and starting moves do nothing while the sprite has no
 * map.
 */
#include "platform/tilemap/map_sprite.hpp"

#include "platform/tilemap/tile_map.hpp"

#include <utility>

namespace qdl {

void MapSprite::placeOn(Cell cell) {
    if (map() == nullptr)
        return;
    cancelMove();
    setPosition(map()->grid().centreOf(cell));
    refreshCell();
}

void MapSprite::setDisplaySize(Vec2 displaySize) {
    xScale = displaySize.x / size().x;
    yScale = displaySize.y / size().y;
}

void MapSprite::moveTo(Cell target, Move move) {
    if (map() != nullptr)
        moveToPosition(map()->grid().centreOf(target), std::move(move));
}

void MapSprite::moveToPosition(Vec2 target, Move move) {
    if (map() != nullptr && !isMoving())
        journey_ = {position(), position() + map()->grid().offset(position(), target), std::move(move)};
}

void MapSprite::finishMove() {
    if (!isMoving())
        return;
    // The journey is taken out before the completion runs, so that the completion may start
    // another move.
    const Glide<Vec2> journey = *std::exchange(journey_, std::nullopt);
    setPosition(journey.to);
    refreshCell();
    if (journey.move.onComplete)
        journey.move.onComplete();
}

Transform MapSprite::localTransform() const {
    if (map() == nullptr)
        return Sprite::localTransform();
    const double scale = map()->camera().scale();
    return Transform::of(map()->levelToScreen(position()) + drawOffset * scale, Vec2{xScale, yScale} * scale, rotation);
}

std::function<void()> MapSprite::update(long frame, bool isFrozen) {
    std::function<void()> completion;
    // The frozen test comes before the exchange, so a held frame is not marked as used.
    if (journey_ && !isFrozen && std::exchange(movedInFrame_, frame) != frame) {
        setPosition(journey_->advance());
        if (journey_->isOver())
            completion = std::exchange(journey_, std::nullopt)->move.onComplete;
    }
    refreshCell();
    return completion;
}

void MapSprite::refreshCell() {
    const Grid& grid = map()->grid();
    setPosition(grid.wrapped(position()));
    const Cell under = grid.cellAt(position());
    locX = under.x;
    locY = under.y;
}

} // namespace qdl
