/*
 * Converts level points to cells and folds both over the axes that wrap. Along an axis that does
 * not wrap, values pass unchanged and may lie outside the map; `indexOf` is where those are turned
 * away.
 */
#include "platform/tilemap/grid.hpp"

#include <cmath>

namespace qdl {
namespace {

template <class Number>
Number shortest(Number distance, Number circumference) {
    // Around 10 columns, a distance of 8 becomes 13, then 3, then -2: two steps back over the
    // seam.
    const Number half = circumference / 2;
    return modulo(distance + half, circumference) - half;
}

} // namespace

Cell Grid::cellAt(Vec2 position) const {
    // A bare cast would round towards zero and put points just left of the map into column 1;
    // rounding down gives column 0.
    return wrapped(Cell{static_cast<int>(std::floor(position.x / tileSize.x)) + 1,
                        static_cast<int>(std::floor(position.y / tileSize.y)) + 1});
}

Cell Grid::wrapped(Cell cell) const {
    return {wrapsX ? modulo(cell.x - 1, width) + 1 : cell.x, wrapsY ? modulo(cell.y - 1, height) + 1 : cell.y};
}

Vec2 Grid::wrapped(Vec2 position) const {
    return {wrapsX ? modulo(position.x, levelSize().x) : position.x,
            wrapsY ? modulo(position.y, levelSize().y) : position.y};
}

Cell Grid::offset(Cell from, Cell to) const {
    const Cell direct = to - from;
    return {wrapsX ? shortest(direct.x, width) : direct.x, wrapsY ? shortest(direct.y, height) : direct.y};
}

Vec2 Grid::offset(Vec2 from, Vec2 to) const {
    const Vec2 direct = to - from;
    return {wrapsX ? shortest(direct.x, levelSize().x) : direct.x,
            wrapsY ? shortest(direct.y, levelSize().y) : direct.y};
}

std::optional<int> Grid::indexOf(Cell cell) const {
    const auto [x, y] = wrapped(cell);
    if (x < 1 || x > width || y < 1 || y > height)
        return std::nullopt;
    return (y - 1) * width + x - 1;
}

} // namespace qdl
