"""The fair round a game: sky, rides, fence, lawn and promenade."""

from itertools import cycle

from .. import tiles as outdoor
from ..joins import step
from ..numbering import extent
from ..tmx import Layer, box
from . import tiles

_LARGE_RIDES = (tiles.WHEEL, tiles.BIG_TOP, tiles.COASTER, tiles.CAROUSEL)
_SMALL_RIDES = (tiles.HELTER_SKELTER, tiles.KIOSK, tiles.STRIKER)
_NEON_TREES = tuple(dict(zip(((0, 0), (1, 0), (0, 1), (1, 1)), tree)) for tree in tiles.NEON_TREES)
_LOW_SKY_ROWS = 3
_SPECKS, _TRINKETS = 0.13, 0.3  # Shares of the high sky and of the lawn.
_CLOUDS, _FIREWORKS = 14, 12  # Tries: a place that is taken is passed over.


def lay_out(room, left, right, taken):
    """The rides spread outwards from the columns `left` and `right`. Clouds keep off the cells `taken`."""
    _sky(room)
    _ground(room)
    rides = room.dice.sample(_LARGE_RIDES, len(_LARGE_RIDES))
    _skyline(room, left, -1, rides[:2])
    _skyline(room, right, 1, rides[2:])
    _fence(room)
    _scatter(room, taken, _CLOUDS, [tiles.CLOUD])
    _scatter(room, taken, _FIREWORKS, [{(0, 0): tiny} for tiny, in tiles.NEON_TINIES])


def _sky(room):
    change = room.shot.horizon - _LOW_SKY_ROWS - 1
    for x, y in box(1, 1, room.map.width, room.shot.horizon - 1):
        high = tiles.SPECKLED_SKY if room.dice.random() < _SPECKS else tiles.HIGH_SKY
        room.map.put(Layer.GROUND, (x, y), high if y < change else tiles.LOW_SKY if y > change else tiles.MIDDLE_SKY)


def _ground(room):
    horizon = room.shot.horizon
    for cell in box(1, horizon, room.map.width, horizon):
        room.map.put(Layer.GROUND, cell, room.dice.choice(outdoor.GROUND))
        if room.dice.random() < _TRINKETS:
            room.map.put(Layer.WALLS, cell, room.dice.choice(tiles.TRINKETS))
            room.mark(cell, "random", "prop")
        else:
            room.mark(cell, "random", "doodad")
    for cell in box(1, horizon + 1, room.map.width, room.map.height):
        room.map.put(Layer.GROUND, cell, tiles.BASES[-1][0])
        room.map.put(Layer.DECORATION, cell, tiles.PAVING_VEIL)


def _skyline(room, column, way, large_rides):
    """Fills the horizon from `column` to the edge of the map that lies `way`."""
    first, second = large_rides
    small = room.dice.choice(_SMALL_RIDES)
    tree = room.dice.choice(_NEON_TREES)
    for ride in cycle(room.dice.choice(((small, first, tree, second), (first, tree, small, second)))):
        if (column, 1) not in room.map:
            return
        columns, rows = extent(ride)
        corner = min(column, column + way * (columns - 1)), room.shot.horizon - rows
        for place, tile in ride.items():
            if step(corner, place) in room.map:
                room.map.put(Layer.DECORATION, step(corner, place), tile)
        column += way * columns


def _fence(room):
    """It runs in front of the rides."""
    row = room.shot.horizon - 1
    for cell in box(1, row, room.map.width, row):
        room.map.put(Layer.WALLS, cell, tiles.EDGES[-2][0])


def _scatter(room, taken, tries, blocks):
    """Puts some of `blocks` where the sky is clear."""
    for _ in range(tries):
        block = room.dice.choice(blocks)
        corner = room.dice.randrange(1, room.map.width), room.dice.randrange(3, room.shot.horizon - _LOW_SKY_ROWS)
        if not any(step(corner, place) in taken or room.map.tile(Layer.DECORATION, step(corner, place))
                   for place in block):
            room.stamp(Layer.DECORATION, corner, block)
