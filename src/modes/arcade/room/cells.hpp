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

/// Which of the cells marked for a capsule, balloon or board get one.
struct Stocking {
    double keepRate = 0.33; ///< The share of the "random" and "plus_random" cells.
    bool hasPlusAlways = false;
    bool hasPlusRandom = false;
    bool thinsAlways = false; ///< The keep rate holds for the "always" cells too.
};

/// Chooses among the cells whose gadget tile has `property`, and clears the tiles of the others.
std::vector<Cell> chooseCells(TileMap& map, Random& random, std::string_view property, const Stocking& stocking);

} // namespace qdl
