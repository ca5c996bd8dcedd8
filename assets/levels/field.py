"""Turns what stands on each cell into tiles: picks variants and makes paths, ponds, hedges and fences join up."""

import math
import random

from baker.job import Refused

from . import lawns, sketch, tiles
from .joins import ALL_ROUND, CORNERS, DOWN, LEFT, RIGHT, SIDES, UP, area_join, step
from .tmx import Layer, TileMap, box

MARKER_LAYERS = {"keep": Layer.PROP_MARKERS, "random": Layer.PROP_MARKERS, "none": Layer.PROP_MARKERS,
                 "respawn": Layer.SPAWN_MARKERS, "guard": Layer.SPAWN_MARKERS, "cmdmv": Layer.CHECKPOINTS}
CELLS_PER_LUSH_PATCH = 30
LUSH_PATCH_RADIUS = (0.9, 2.3)  # Cells.
PLAIN_GROUND_WEIGHTS = (5, 2, 2, 2)  # The first variant has no marks.


class Field:
    """An outdoor map in the making: a character of the sketch legend for each cell. `name` seeds its chance."""

    def __init__(self, name, width, height, lawn=lawns.wild):
        self.width, self.height = width, height
        self.chance = random.Random(name)
        self._lawn = lawn
        self._things = dict.fromkeys(box(1, 1, width, height), sketch.OPEN)
        self._markers = []

    @classmethod
    def sketched(cls, name, rows, lawn=lawns.wild):
        field = cls(name, len(rows[0]), len(rows), lawn)
        field.paste(rows)
        return field

    def paste(self, rows, left=1, top=1):
        """Copies a sketch in; what reaches beyond the field is dropped."""
        for y, row in enumerate(rows, top):
            for x, thing in enumerate(row, left):
                self.fill([(x, y)], thing)

    def fill(self, cells, thing):
        self._things.update((cell, thing) for cell in cells if cell in self._things)

    def cells_of(self, things):
        """The cells, row by row, that hold one of the characters `things`."""
        return [cell for cell, thing in self._things.items() if thing in things]

    def mark(self, cells, name, value):
        self._markers += [(MARKER_LAYERS[name], cell, tiles.MARKERS[name, value]) for cell in cells]

    def resolve(self, character, thing, *marker):
        """Gives a sketch's own `character` its meaning: `thing`, with a marker's name and value if it has one."""
        cells = self.cells_of(character)
        self.fill(cells, thing)
        if marker:
            self.mark(cells, *marker)

    def to_map(self, **properties):
        tile_map = TileMap(self.width, self.height, tiles.OUTDOOR_SETS, **properties)
        paths = self._paths()
        lush = self._lush_corners(paths)
        for cell in self._things:
            tile_map.put(Layer.GROUND, cell, self._ground(cell, paths, lush))
            self._build(tile_map, cell)
        for marker in self._markers:
            tile_map.put(*marker)
        return tile_map

    def _paths(self):
        """A path runs on beneath an obstacle that stands in it."""
        paths = set(self.cells_of(sketch.PATH + sketch.PAVING))
        return paths | {cell for cell in self.cells_of(sketch.OBSTACLE)
                        if any({step(cell, one), step(cell, other)} <= paths
                               for one, other in ((LEFT, RIGHT), (UP, DOWN)))}

    def _lush_corners(self, paths):
        """Corner (x, y) is the bottom right of that cell. None lies on the rim, so that any two fields fit together."""
        wild = {cell for cell in self._things if self._lawn(*cell) is None and cell not in paths}
        corners = set()
        for _ in range(len(self._things) // CELLS_PER_LUSH_PATCH):
            centre = self.chance.uniform(0, self.width), self.chance.uniform(0, self.height)
            radius = self.chance.uniform(*LUSH_PATCH_RADIUS)
            x, y = map(round, centre)
            corners.update(near for near in box(x - 3, y - 3, x + 3, y + 3) if math.dist(near, centre) < radius)
        return {(x, y) for x, y in corners if wild.issuperset(box(x, y, x + 1, y + 1))}

    def _ground(self, cell, paths, lush):
        if self._things[cell] == sketch.PAVING:
            return tiles.PAVING
        if cell in paths:
            return self._path_tile(cell, paths)
        corners = frozenset((x, y) for x, y in CORNERS if step(cell, (min(x, 0), min(y, 0))) in lush)
        if corners:
            return tiles.LUSH[corners]
        return self.chance.choices(tiles.MOWN if self._lawn(*cell) else tiles.GROUND, PLAIN_GROUND_WEIGHTS)[0]

    def _path_tile(self, cell, paths):
        """The variants are drawn by a chance of their own, so that repaving a map moves nothing else in it."""
        join = _area_join(cell, paths.__contains__)
        variants = tiles.OPEN_PATH if join == ALL_ROUND else ()
        return random.Random(str(cell)).choice((tiles.PATH[join], *variants))

    def _build(self, tile_map, cell):
        match thing := self._things[cell]:
            case sketch.FLOWERS | sketch.TUFTS | sketch.SPRIGS:
                variants = {sketch.FLOWERS: tiles.FLOWER_BEDS, sketch.TUFTS: tiles.GRASS}.get(thing, tiles.DECORATIONS)
                tile_map.put(Layer.DECORATION, cell, self.chance.choice(variants))
            case sketch.GRASS | sketch.OBSTACLE:
                variants = tiles.GRASS if thing == sketch.GRASS else tiles.OBSTACLES
                tile_map.put(Layer.WALLS, cell, self.chance.choice(variants))
            case sketch.HEDGE:
                join = _area_join(cell, lambda near: self._things.get(near) == thing)
                tile_map.put(Layer.WALLS, cell, tiles.HEDGE[join])
            case sketch.WATER:
                tile_map.put(Layer.WALLS, cell, tiles.WATER[_area_join(cell, self._is_water)])
            case sketch.FENCE:
                tile_map.put(Layer.WALLS, cell, tiles.FENCE[self._fence_join(cell)])
            case sketch.FLAG:
                tile_map.put(Layer.WALLS, cell, tiles.FLAG)
            case sketch.TREE | sketch.HOUSE:
                _put_block(tile_map, cell, tiles.TREE if thing == sketch.TREE else tiles.HOUSE)
            case sketch.COVERED:
                if cell[1] > 1 and not tile_map.tile(Layer.WALLS, cell):
                    raise Refused(f"no tree or house covers {cell}")
            case sketch.OPEN | sketch.PATH | sketch.PAVING:
                pass
            case _:
                raise Refused(f"unknown character {thing!r} at {cell}")

    def _is_water(self, cell):
        """Water that touches the rim runs on beyond it."""
        x, y = cell
        return self._things[min(max(x, 1), self.width), min(max(y, 1), self.height)] == sketch.WATER

    def _fence_join(self, cell):
        """A fence joins other fences. Where it ends, it reaches on to a hedge, water or the rim straight ahead."""
        ways = {side for side in SIDES if self._things.get(step(cell, side)) == sketch.FENCE}
        if len(ways) > 1:
            return frozenset(ways)
        onward = [(-x, -y) for x, y in ways] or [LEFT, RIGHT]
        return frozenset(ways.union(way for way in onward
                                    if self._things.get(step(cell, way)) in (sketch.HEDGE, sketch.WATER, None)))


def _area_join(cell, is_alike):
    return area_join({way for way in SIDES + CORNERS if is_alike(step(cell, way))})


def _put_block(tile_map, corner, block):
    """The rim may cut it off."""
    for place, tile in block.items():
        if step(corner, place) in tile_map:
            tile_map.put(Layer.WALLS, step(corner, place), tile)
