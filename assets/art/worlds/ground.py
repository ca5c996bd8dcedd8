"""The world sheet: lawn, paths, paving and water."""

from levels import tiles
from levels.joins import ALL_ROUND, CORNERS, DOWN, UP
from levels.tmx import TILE

from ..kit.palette import INK, WHITE, mix
from ..kit.shapes import flood, mass, rounded
from ..kit.svg import ellipse, group, path, rect, stroke
from .motifs import soft_line, spread
from .outlines import HALF, area_corners, wavy

_MARKS = ((), ((-9, -8),), ((8, 7), (-10, 12, 0.7)), ((10, -10, 0.8), (-4, 4)))  # Of each variant of plain ground.
_DAPPLES = ((), ((7, 9),), ((-6, -9, 0.8),), ((-8, 12, 0.6), (-11, -12, 0.45)))  # Likewise.
_GRIT = (((-7, -4, 1.2), (8, 8, 0.8)), (), ((9, -9, 1.5), (13, -5, 0.7), (-4, 12, 0.9)))  # Of each variant of a path.


def drawings(ground):
    """By tile id."""
    return {
        **{tile: lawn(ground, ground.plain, variant) for variant, tile in enumerate(tiles.GROUND)},
        **{tile: lawn(ground, ground.mown, variant) for variant, tile in enumerate(tiles.MOWN)},
        **{tile: lush(ground, corners) for corners, tile in tiles.LUSH.items()},
        **{tile: _path(ground, join) for join, tile in tiles.PATH.items()},
        **{tile: _path(ground, ALL_ROUND, variant) for variant, tile in enumerate(tiles.OPEN_PATH, 1)},
        **{tile: water(ground, join) for join, tile in tiles.WATER.items()},
        tiles.PAVING: _paving(ground),
        tiles.FINISH_LINE: _finish_line(),
    }


def lawn(ground, colour, variant):
    light = mix(colour, ground.sunlight, 0.3)
    dapple = ellipse(0, 0, 9, 4.2, light) + ellipse(9, -5.5, 2.6, 1.5, light)
    return (flood(colour) + spread(dapple, *_DAPPLES[variant])
            + spread(ground.mark(mix(colour, ground.shade, 0.2)), *_MARKS[variant]))


def lush(ground, corners):
    """Three corners or more are drawn as a patch with a clearing in it."""
    if len(corners) < 3:
        return flood(ground.plain) + _patches(corners, ground.lush)
    marks = spread(ground.mark(mix(ground.lush, ground.shade, 0.16)), (-5, 2, 0.9)) if len(corners) == 4 else ""
    return flood(ground.lush) + _patches(set(CORNERS) - corners, ground.plain) + marks


def _patches(corners, colour):
    """A round patch about each of at most two corners; those of one side merge."""

    def patch(x, y):
        left, right = (-TILE, TILE) if (-x, y) in corners else sorted((0, x * TILE))
        top, bottom = (-TILE, TILE) if (x, -y) in corners else sorted((0, y * TILE))
        return path(wavy([(left, top), (right, top), (right, bottom), (left, bottom)], HALF, 1.4), colour)

    return "".join(patch(x, y) for x, y in sorted(corners))


def _path(ground, join, variant=0):
    tone = ground.path
    grit = (spread(ellipse(0, 0, 1.8, 1.2, mix(tone.base, tone.shadow, 0.6)), *_GRIT[variant])
            + spread(ellipse(0, 0, 2, 1.3, tone.light), *((-y, x, size) for x, y, size in _GRIT[variant])))
    bed = wavy(area_corners(join, 4, 3.5, 4), height=1.3)
    return (flood(ground.plain) + path(bed, **stroke(mix(ground.plain, ground.shade, 0.14), 3))
            + path(bed, tone.shadow) + path(wavy(area_corners(join, 5, 7, 4), height=1.3), tone.base) + grit)


def _paving(ground):
    slabs = ((24, 19, -8, -10.5), (14, 19, 13, -10.5), (16, 19, -12, 10.5), (22, 19, 9, 10.5))
    return flood(ground.path.base) + "".join(
        mass(rounded(width - 1, height - 1, 5, x, y), ground.paving, depth=2.2, line=soft_line(ground.paving))
        for width, height, x, y in slabs)


def water(ground, join):
    """Sunk below a bank, whose face shows on the far side."""
    foam, shallows, depths = ground.water
    pit = wavy(area_corners(join, 3, 3, 3))
    ripple = ground.ripple if UP in join or DOWN in join else ""
    return (path(pit, ground.earth.base) + path(wavy(area_corners(join, 3, 9, 3)), foam)
            + path(wavy(area_corners(join, 6, 11.5, 5.5), 13), shallows)
            + path(wavy(area_corners(join, 12, 17, 11), 10, 1.2), depths) + ripple
            + path(pit, **stroke(mix(ground.earth.shadow, INK, 0.6), 1.5)))


def _finish_line():
    square = TILE / 4
    return group(*(rect((column - 1.5) * square, row * square - HALF, square, square,
                        WHITE if (column + row) % 2 else INK) for column in range(3) for row in range(4)), opacity=0.8)
