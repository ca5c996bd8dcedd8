"""The backdrop of every climbing-game screen: a cliff at dusk, and two kinds of wall column that creep down beside it.

The 384-point picture is frame 1 of the 384 by 512 cut; the columns are frames 7 and 8 of the 64 by 512 cut. A
column is stacked on itself as it moves, so everything on it repeats every 512 points.
"""

import math

from ..kit.palette import INK, WHITE, mix
from ..kit.shapes import cloud, mass, rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped, ellipse, linear, path, rect, stroke
from .materials import MOSS

PICTURE = Grid(384, 512)
COLUMN = Grid(64, 512)
_SKY = ("#ffcf9a", "#f7a98f", "#8e7bb5", "#4a5f91")
_FAR, _NEAR = "#7d6fa6", "#5b5a8c"


def _ridge(colour, base, wave, seed):
    points = " ".join(f"L{x} {base - wave * (0.6 + 0.4 * math.sin(x * 0.021 + seed)) * abs(math.sin(x * 0.013 + seed))}"
                      for x in range(-192, 200, 12))
    return path(f"M-192 256{points}L192 256Z", colour)


def _tower():
    """A tall stepped tower in the haze: where the climbers are headed, with a light at its top."""
    tiers = ((-30, 140, 46), (-22, 60, 40), (-14, -20, 34), (-6, -90, 28), (-10, -150, 20))
    body = "".join(path(rounded(2 * half, 84, 5, x=shift, y=y), mix(_FAR, _NEAR, 0.5))
                   for shift, y, half in ((0, y, half) for _, y, half in tiers))
    ledges = "".join(path(f"M{-half - 3} {y - 40}H{half + 3}", **stroke(mix(_NEAR, INK, 0.2), 3))
                     for _, y, half in tiers)
    windows = "".join(rect(-4, y - 14, 8, 12, "#ffe3a3", corner=4, opacity=0.7) for _, y, _ in tiers[:4])
    beacon = ellipse(0, -200, 26, 26, "#fff4c9", opacity=0.55) + ellipse(0, -200, 9, 9, "#fffbe8")
    return at(-40, 0, beacon, body, ledges, windows)


def _picture():
    sky = rect(-192, -256, 384, 512, linear(*_SKY))
    sun = ellipse(70, -150, 38, 38, "#fff1c4", opacity=0.8)
    hills = _ridge(_FAR, 40, 150, 1.3) + _tower() + _ridge(_NEAR, 140, 110, 4.1)
    canopy = "".join(at(x, 230 + 14 * math.sin(x), mass(cloud(44, 30, 8, turn=x), MOSS.trim, depth=6, line=None))
                     for x in range(-200, 220, 62))
    return sky + sun + hills + canopy


def _column(variant):
    """Stone blocks with a vine, seamless from its bottom edge to its top."""
    stone = MOSS.block if variant == 1 else type(MOSS.block)("#b9a89a", "#9b887c", "#735f5c")
    blocks = "".join(
        mass(rounded(60, 60, 6, x=0, y=-224 + 64 * row), stone, depth=4, line=stroke(mix(stone.shadow, INK, 0.5), 1.2))
        for row in range(8))
    vine_x = (lambda y: 8 * math.sin(math.tau * y / 256 + variant))
    vine = "M" + "L".join(f"{vine_x(y):.1f} {y - 256}" for y in range(0, 513, 8))
    leaves = "".join(at(vine_x(y) + 7 * side, y - 256, mass(cloud(9, 6, 5, turn=y), MOSS.trim, depth=1.5),
                        turn=30 * side)
                     for index, y in enumerate(range(32, 512, 64)) for side in ((1,) if index % 2 else (-1,)))
    return blocks + path(vine, **stroke(INK, 4.4)) + path(vine, **stroke(MOSS.trim.shadow, 2.4)) + leaves


def _sheet():
    return PICTURE.cell(1, _picture()) + COLUMN.cells({7: _column(1), 8: _column(2)})


PICTURES = [Picture("_imgKfar/KfarshWD_bg1", _sheet)]
