/*
 * Looks up a room's cells and settings, and throws an Error that names the fault when the room
 * cannot serve the game.
 */
#include "modes/arcade/room/cells.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/vocabulary.hpp"
#include "platform/base/parse_number.hpp"

#include <fmt/format.h>

namespace qdl {

std::vector<Cell> requireTiles(const TileMap& map, const TileSearch& search) {
    auto cells = findTiles(map, search);
    if (cells.empty())
        throw Error(fmt::format("the room has no \"{}\" cell on layer {}", search.value.value_or(search.property),
                                search.layer));
    return cells;
}

std::vector<Cell> requireGadgets(const TileMap& map, std::string_view kind, std::optional<std::size_t> count) {
    auto cells = requireTiles(map, {"gadget", kind, arcade::gadgetLayer});
    // Machines find their parts by index, so a surplus part is refused as well as a missing one: 3
    // slots need exactly 3 coin-ins.
    if (count && cells.size() != *count)
        throw Error(fmt::format("the room has {} \"{}\" cells for {} machines", cells.size(), kind, *count));
    return cells;
}

bool isInSight(const Play& play, Vec2 levelPoint) {
    return play.screen.visible().contains(play.tileEngine.levelToScreen(levelPoint));
}

// Judged by the cell's centre, so a cell that the screen's edge cuts by less than half passes.
void requireInSight(const Play& play, Cell cell) {
    if (!isInSight(play, play.tileEngine.grid().centreOf(cell)))
        throw Error(fmt::format("the room's cell ({}, {}) lies off the screen", cell.x, cell.y));
}

std::optional<double> blockSizeOf(const TileMap& map) {
    constexpr double smallest = 8; // Any smaller could not be tapped.
    constexpr double largest = 128;
    const auto text = map.properties().text("tsfix");
    if (!text)
        return std::nullopt;
    // A room may leave tsfix out, but text that is no number, or a size of 7 or 129, is an error
    // and does not count as left out.
    const auto size = toNumber<double>(*text);
    if (!size || *size < smallest || *size > largest)
        throw Error(fmt::format("the room's tsfix is \"{}\", not {} to {}", *text, smallest, largest));
    return size;
}

Cell expdir(const TileMap& map, Cell outlet) {
    using enum Direction;
    const auto name = map.property(outlet, arcade::gadgetLayer, "dir");
    for (const auto& [word, direction] : {std::pair{"up", u}, {"down", d}, {"left", l}, {"right", r}})
        if (name == word)
            return mvAtlas(direction);
    // A missing property equals none of the words, so it ends here too, with no step.
    return {};
}

} // namespace qdl
