"""The floating islands of the platformer's test level: what each tile of its set is, and the ground it bears.

The ground of a tile is no picture but its "surfaces", spans of 8-point segments, and their "surfaceData", the
heights below the tile's top at the segments' edges. The art draws the grass where these heights say.
"""

import json
from dataclasses import dataclass

TILE = 32  # Points.
SEGMENTS = TILE // 8
COLUMNS = 512 // TILE
HIGH, LOW = 6, 22  # The heights of level grass, below a tile's top; a fall of 10 a frame cannot pass through them.

SKY = range(1, 33)  # One for each row of the map, from the top down.
CLOUDS = ((33, 34), (35, 36))  # Each a left and a right half.
TOP = {"left": 49, "middle": 50, "right": 51, "stony": 52}
LOW_TOP = {"left": 53, "middle": 54, "right": 55}
RAMP_UP, RAMP_DOWN = 56, 57  # Up and down to the right, between the two heights, at 45 degrees.
EARTH = {"left": 65, "middle": 66, "right": 67, "rooted": 68}
UNDERSIDE = {"left": 69, "middle": 70, "right": 71}
PLANK = {"left": 73, "middle": 74, "right": 75}
BUSH, FLOWERS, ROCK, MUSHROOMS = 81, 82, 83, 84


@dataclass(frozen=True)
class Surface:
    first: int
    last: int
    heights: tuple


def _level(height):
    return Surface(1, SEGMENTS, (height,) * (SEGMENTS + 1))


# The plank's ends start and stop a segment in, where its wood does.
GROUND = {
    **{tile: _level(HIGH) for tile in TOP.values()},
    **{tile: _level(LOW) for tile in LOW_TOP.values()},
    PLANK["left"]: Surface(2, SEGMENTS, (HIGH,) * SEGMENTS),
    PLANK["middle"]: _level(HIGH),
    PLANK["right"]: Surface(1, SEGMENTS - 1, (HIGH,) * SEGMENTS),
    RAMP_UP: Surface(1, SEGMENTS, (LOW, LOW, (LOW + HIGH) / 2, HIGH, HIGH)),
    RAMP_DOWN: Surface(1, SEGMENTS, (HIGH, HIGH, (LOW + HIGH) / 2, LOW, LOW)),
}


def height_at(tile, x):
    """Where the ground of `tile` lies `x` points from its left edge; None off its surface."""
    surface = GROUND.get(tile)
    if surface is None or not (surface.first - 1) * 8 <= x <= surface.last * 8:
        return None
    offset = x - (surface.first - 1) * 8
    index = min(int(offset // 8), len(surface.heights) - 2)
    left, right = surface.heights[index], surface.heights[index + 1]
    return left + (right - left) * (offset - 8 * index) / 8


def properties(tile):
    surface = GROUND[tile]
    return {"surfaces": json.dumps([[surface.first, surface.last]]),
            "surfaceData": json.dumps([list(surface.heights)])}
