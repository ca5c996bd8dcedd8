#pragma once

#include "platform/base/geometry.hpp"

#include <compare>
#include <optional>

namespace qdl {

/// A column and a row, counted from 1 at the top left; or a step between two cells.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.x * factor, a.y * factor}; }
};

/// The shape of a map: how cells and level points relate, and where they wrap.
struct Grid {
    int width = 1; ///< Cells.
    int height = 1;
    Vec2 tileSize{1, 1};
    bool wrapsX = false;
    bool wrapsY = false;

    Vec2 levelSize() const { return {width * tileSize.x, height * tileSize.y}; }
    Vec2 centreOf(Cell cell) const { return {(cell.x - 0.5) * tileSize.x, (cell.y - 0.5) * tileSize.y}; }
    Cell cellAt(Vec2 position) const;

    /// Brought into the map along the axes that wrap.
    Cell wrapped(Cell cell) const;
    Vec2 wrapped(Vec2 position) const;
    /// From `from` to `to` the short way, over the seam if need be.
    Cell offset(Cell from, Cell to) const;
    Vec2 offset(Vec2 from, Vec2 to) const;

    /// The place of `cell` in a layer's list; nothing outside the map.
    std::optional<int> indexOf(Cell cell) const;
};

} // namespace qdl
