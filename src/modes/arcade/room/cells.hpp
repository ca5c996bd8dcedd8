#pragma once

#include "gameplay/map/cells.hpp"

/// Reading a room. An arcade game is paid for and has no exit, so a room in which it could not be played to its end
/// is refused: these throw Error.
namespace qdl {

class Play;

/// At least one, column by column.
std::vector<Cell> requireTiles(const TileMap& map, const TileSearch& search);
/// The cells of one part of a machine, of which there is at least one, or exactly `count`.
std::vector<Cell> requireGadgets(const TileMap& map, std::string_view kind, std::optional<std::size_t> count = {});

bool isInSight(const Play& play, Vec2 levelPoint);
void requireInSight(const Play& play, Cell cell);

/// The size of a cell on the screen in points, where the room asks for one.
std::optional<double> blockSizeOf(const TileMap& map);

/// The step by which a machine's outlet pushes earlier prizes on; none if its tile names no direction.
Cell expdir(const TileMap& map, Cell outlet);

} // namespace qdl
