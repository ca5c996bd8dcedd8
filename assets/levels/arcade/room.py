"""A room from its sketch: what all four games share. Each game adds its own gadgets.

A sketch is centred on the camera and stands on the horizon. Every stretch of it that is not open sky is a booth.
"""

import random
from itertools import groupby
from typing import NamedTuple

from baker.job import Refused

from .. import rules, sketch
from ..joins import SIDES, UP, step
from ..numbering import extent
from ..tmx import Layer, TileMap, box, map_job
from . import grounds, tiles

WIDTH, HEIGHT = 27, 19
CAMERA = (14, 10)
ROOMS_IN_GAME = 8
SCREEN = (480, 320)  # Points that every screen shows.
CHANCES_STRIP = 34  # Points at the bottom of the screen, where the chance icons would hide a gadget.

SKY = "."
BORDER, NEON_BORDER = "#", "*"
FESTOON, BUNTING, STAMP, TINY, FLOAT, SHELF, TRINKET = "~ws+f=t"
FILL_LETTERS = dict(zip("arpq", tiles.FILLS))


class Shot(NamedTuple):
    """A camera setting, and the largest sketch that it shows with some of the fair on either side."""

    block: int
    columns: int
    rows: int
    horizon: int  # The first row of ground.


_SHOTS = (Shot(40, 9, 5, 13), Shot(35, 11, 6, 13), Shot(32, 13, 7, 14), Shot(28, 17, 9, 14))


class Room:
    """A map in the making. `letters` is the sketch by cell, without its sky."""

    def __init__(self, game, number, rows):
        self.game, self.number = game, number
        self.dice = random.Random(f"{game} {number}")
        self.shot = _closest_shot(rows)
        left, top = CAMERA[0] - len(rows[0]) // 2, self.shot.horizon - len(rows)
        self.letters = {(x, y): letter for y, row in enumerate(rows, top) for x, letter in enumerate(row, left)
                        if letter != SKY}
        self.map = TileMap(WIDTH, HEIGHT, tiles.ROOM_SETS, tsfix=self.shot.block)

    def cells(self, letters):
        """The cells that hold one of `letters`, each with its letter, column by column."""
        return [(cell, letter) for cell, letter in sorted(self.letters.items()) if letter in letters]

    def stamp(self, layer, corner, block):
        for place, tile in block.items():
            self.map.put(layer, step(corner, place), tile)

    def mark(self, cell, name, value):
        self.map.put(Layer.SPAWN_MARKERS, cell, tiles.MARKERS[name, value])

    def put_fills(self, cells_by_fill, letters=FILL_LETTERS):
        for cell, letter in self.cells(letters):
            self.map.put(Layer.ACTORS, cell, cells_by_fill[letters[letter]])

    def _put_sign(self, middle):
        sign = tiles.SIGNS[self.game]
        self.stamp(Layer.ACTORS, step(middle, (-(extent(sign)[0] // 2), 0)), sign)

    def build_outdoors(self):
        """The sketch's top row is a garland, which runs on to the edges of the map and carries the sign."""
        top = min(y for _, y in self.letters)
        for cell in box(1, top, WIDTH, top):
            self.letters.setdefault(cell, BUNTING)
        middle = CAMERA[0] + self.dice.randint(-3, 2)
        grounds.lay_out(self, middle, middle + 1, taken=set(box(1, top, WIDTH, top)))
        self._put_sign((CAMERA[0], top))
        self._decorate()

    def build_booths(self):
        columns = [x for x, _ in self.letters]
        walls = {step(cell, way) for cell in self.letters for way in ((0, 0), UP)}
        grounds.lay_out(self, min(columns) - 1, max(columns) + 1, taken=walls)
        booths = self._booths()
        for index, booth in enumerate(booths):
            self._put_booth(index, *booth)
        left, right, top = max(booths, key=lambda booth: booth[1] - booth[0])
        self._put_sign(((left + right) // 2, top - 1))
        self._decorate()

    def _booths(self):
        """The first column, last column and top row of each."""
        tops = {x: min((y for column, y in self.letters if column == x), default=None) for x in range(1, WIDTH + 1)}
        stretches = ((top, list(columns)) for top, columns in groupby(tops, tops.get))
        return [(columns[0], columns[-1], top) for top, columns in stretches if top]

    def _put_booth(self, index, left, right, top):
        horizon, style = self.shot.horizon, self.number + index
        for cell in box(left, top - 1, right, horizon - 1):
            self.map.put(Layer.GROUND, cell, tiles.BASES[index][0])
            self.map.put(Layer.DECORATION, cell, tiles.WALL_VEILS[(style + style // 4) % len(tiles.WALL_VEILS)])
            self.map.put(Layer.WALLS, cell, 0)
        for x, y in box(left - 1, top - 2, right + 1, horizon):
            place = {left - 1: 0, right + 1: 2}.get(x, 1), {top - 2: 0, top - 1: 1, horizon: 3}.get(y, 2)
            self.map.put(Layer.SPAWN_MARKERS, (x, y), 0)
            if place != (1, 2):
                self.map.put(Layer.WALLS, (x, y), tiles.BOOTHS[style % len(tiles.BOOTHS)][place])

    def _decorate(self):
        self._put_frames(BORDER, tiles.BORDERS)
        self._put_frames(NEON_BORDER, tiles.NEON_BORDERS)
        by_turns = {FESTOON: tiles.NEON_BULBS, TINY: tiles.NEON_TINIES, FLOAT: tiles.NEON_FLOATS,
                    STAMP: tiles.STAMPS[:3], BUNTING: [[tiles.BUNTING]], SHELF: [[tiles.SHELF]]}
        for cell, letter in self.cells(by_turns):
            groups = by_turns[letter]
            self.map.put(Layer.WALLS, cell, groups[abs(cell[0] - CAMERA[0]) % len(groups)][0])
        for cell, _ in self.cells(TRINKET):
            self.map.put(Layer.WALLS, cell, self.dice.choice(tiles.TRINKETS))

    def _put_frames(self, letter, groups):
        """Frames are closed rings; each takes the next group."""
        left, count = {cell for cell, _ in self.cells(letter)}, 0
        while left:
            ring = rules.reachable(min(left), left)
            for cell in ring:
                join = frozenset(side for side in SIDES if step(cell, side) in ring)
                rules.require(join in tiles.FRAME_JOINS, f"a frame ends or forks at {cell}")
                self.map.put(Layer.WALLS, cell, groups[count % len(groups)][tiles.FRAME_JOINS.index(join)])
            left, count = left - ring, count + 1


def _closest_shot(rows):
    for shot in _SHOTS:
        if len(rows[0]) <= shot.columns and len(rows) <= shot.rows:
            return shot
    raise Refused("the sketch is too large for the screen")


def gadgets(tile_map, kind):
    """In the order in which the game numbers them."""
    return sorted(tile_map.find(Layer.ACTORS, "gadget", kind))


def require_in_view(tile_map, cells):
    """The camera never moves, so what must be tapped has to be on every screen."""
    block = tile_map.properties["tsfix"]
    reach_across, reach_down = ((side - block) / 2 for side in SCREEN)

    def is_in_view(cell):
        across, down = ((place - centre) * block for place, centre in zip(cell, CAMERA))
        return abs(across) <= reach_across and -reach_down <= down <= reach_down - CHANCES_STRIP

    rules.require_none({cell for cell in cells if not is_in_view(cell)}, "a gadget out of view")


def room_jobs(game, sketches, furnish, check):
    """`furnish` finishes a Room; `check` raises Refused if the game could stall on its map."""
    def job(number, rows):
        def build():
            room = Room(game, number, rows)
            furnish(room)
            return room.map

        return map_job(f"map{game}{number}", build, check)

    return [job(number, rows)
            for number, rows in zip(range(1, ROOMS_IN_GAME + 1), sketch.read(sketches), strict=True)]
