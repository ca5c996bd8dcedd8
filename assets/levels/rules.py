"""What the checks of all modes share. They read the finished map, as the game will."""

from baker.job import Refused

from . import tiles
from .joins import neighbours, step
from .tmx import Layer, box


def require(holds, rule):
    if not holds:
        raise Refused(rule)


def require_none(cells, fault):
    if cells:
        raise Refused(f"{fault} at {min(cells)}")


def require_size(tile_map, width, height):
    require((tile_map.width, tile_map.height) == (width, height), f"the size must be {width} x {height}")


def walls(tile_map):
    return tile_map.find(Layer.WALLS, "solid")


def grass(tile_map):
    return tile_map.find(Layer.WALLS, "grass")


def inside(tile_map, border):
    """The cells that are left when `border` cells are taken off each side."""
    return set(box(1 + border, 1 + border, tile_map.width - border, tile_map.height - border))


def rim(tile_map, border):
    return set(tile_map.cells()) - inside(tile_map, border)


def require_closed(tile_map, border):
    require_none(rim(tile_map, border) - walls(tile_map), "a gap in the border")


def require_room_for_logo(tile_map, corner):
    require_none(walls(tile_map) & {step(corner, place) for place in tiles.LOGO}, "a wall on the maker's logo")


def require_open_area(tile_map):
    """However such areas are joined, every free cell can be reached, and whoever starts on a wall can step off it."""
    solid = walls(tile_map)
    require_none(rim(tile_map, 1) & solid, "a wall on the rim")
    free = set(tile_map.cells()) - solid
    require_none(free - reachable((1, 1), free), "a cell that cannot be reached")
    require_none({cell for cell in solid if free.isdisjoint(neighbours(cell))}, "a wall with no way off it")


def reachable(start, free):
    return flood(start, lambda cell: set(neighbours(cell)) & free)


def flood(start, ways_on):
    """Every cell that steps along `ways_on(cell)` lead to from `start`, `start` too."""
    reached, frontier = set(), {start}
    while frontier:
        reached |= frontier
        frontier = {near for cell in frontier for near in ways_on(cell)} - reached
    return reached


def warps_by_pair(cells, pair_of):
    """The warp cells of each pair, by the pair's value: a warp leads to every cell of its pair."""
    warps = {}
    for cell in cells:
        warps.setdefault(pair_of(cell), set()).add(cell)
    return warps
