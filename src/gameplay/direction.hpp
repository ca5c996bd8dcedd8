#pragma once

#include "platform/tilemap/grid.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace qdl {

/// Up, down, left, right. The letters are those of sequence names and tile properties.
enum class Direction { u, d, l, r };

/// The order in which directions are drawn by index or tried in turn.
inline constexpr std::array tabFacing{Direction::u, Direction::d, Direction::l, Direction::r};

namespace detail {

struct DirectionTraits {
    char letter;
    Cell step;
    Direction reverse;
    double rotation;
};

constexpr DirectionTraits traitsOf(Direction direction) {
    constexpr std::array<DirectionTraits, tabFacing.size()> traits{{
        {'u', {0, -1}, Direction::d, 270},
        {'d', {0, 1}, Direction::u, 90},
        {'l', {-1, 0}, Direction::r, 180},
        {'r', {1, 0}, Direction::l, 0},
    }};
    return traits.at(static_cast<std::size_t>(direction));
}

} // namespace detail

constexpr char letterOf(Direction direction) {
    return detail::traitsOf(direction).letter;
}

/// One step that way, in cells.
constexpr Cell mvAtlas(Direction direction) {
    return detail::traitsOf(direction).step;
}

/// The opposite way.
constexpr Direction tabCounterFacing(Direction direction) {
    return detail::traitsOf(direction).reverse;
}

/// The degrees that point a picture drawn facing right that way.
constexpr double tabFaceRotation(Direction direction) {
    return detail::traitsOf(direction).rotation;
}

/// Nothing for any text but one of the four letters.
constexpr std::optional<Direction> parseDirection(std::string_view text) {
    for (const Direction direction : tabFacing)
        if (text.size() == 1 && text.front() == letterOf(direction))
            return direction;
    return std::nullopt;
}

} // namespace qdl
