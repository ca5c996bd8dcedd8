/*
 * Finds a frame's cell by column and row, both from 0: with 4 columns, frame 6 is column 1 of row
 * 1.
 */
#include "platform/display/sheet.hpp"

namespace qdl {

Rect Sheet::uv(int frame) const {
    const int column = (frame - 1) % columns();
    const int row = (frame - 1) / columns();
    const Vec2 cell{frameSize().x / width, frameSize().y / height};
    return {column * cell.x, row * cell.y, (column + 1) * cell.x, (row + 1) * cell.y};
}

} // namespace qdl
