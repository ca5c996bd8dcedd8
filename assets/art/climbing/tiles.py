"""The wall's tiles, the top strip and the chips that fly off, on one sheet cut on three grids.

Frames of the 80-point grid: for skin s, 6(s - 1) + 1 to + 3 climbable, + 4 and + 5 plain, + 6 broken; 25 to 28 the
yellow start and finish tiles; 29 the backing of a menu selector; 36 a blank tile. The 384 by 80 cut's frame 6 is the
top strip, which lies over the unused frames 31 to 35. The last 32-point column holds two chips for each climbable
skin (rows 1 to 8) and then for each plain one (rows 9 to 16).
"""

import math

from ..kit.palette import GOLD, INK, STONE, WHITE, mix
from ..kit.shapes import cloud, mass, oval, polygon, rounded, sparkle, star
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, clipped, ellipse, linear, path, rect, stroke
from .materials import BRICK, ICE, MOSS, PLANKS, SKINS

TILE = Grid(80, 80)
CHIP = Grid(32, 32)
STRIP = Grid(384, 80)
_HALF = 40
_SQUARE = rounded(80, 80, 0)
YELLOW, BACKING, BLANK = 25, 29, 36


def _block(tone, *surface, brighter=0.0):
    """A square that fills its cell: lit from the top left, with a bevel so that rows of them read as a wall."""
    light, base, shadow = (mix(colour, WHITE, brighter) for colour in tone)
    bevel = (path("M-40-40H40L34-34H-34V34L-40 40Z", light, opacity=0.8)
             + path("M40 40H-40L-34 34H34V-34L40-40Z", shadow, opacity=0.85))
    seam = rect(-39.5, -39.5, 79, 79, **stroke(mix(shadow, INK, 0.45), 1), opacity=0.55)
    return clipped(_SQUARE, rect(-40, -40, 80, 80, linear(light, base, base)), *surface, bevel, seam)


def _cracks(tone, flip):
    lines = ("M-22-30L-16-18L-20-8", "M14 6L22 14L19 27L27 33", "M-30 18L-20 22")
    drawn = "".join(path(line, **stroke(tone.shadow, 1.6)) for line in lines)
    return at(0, 0, drawn, scale=(flip, 1))


def _surface(skin, variant):
    """The markings of a plain block, which differ between its two variants."""
    flip = 1 if variant == 1 else -1
    tone = skin.block
    if skin is MOSS:
        moss = cloud(14, 6, 6, turn=variant)
        tufts = mass(moss, skin.trim, depth=1.5, line=None)
        return (_cracks(tone, flip) + at(-14 * flip, -34, tufts) + at(20 * flip, -36, tufts, scale=0.7)
                + at(26 * flip, 30, tufts, scale=0.5))
    if skin is PLANKS:
        boards = "".join(path(f"M-40 {y}H40", **stroke(tone.shadow, 1.8)) for y in (-14, 13))
        grain = "".join(path(f"M{x}-{y}q9 -3 18 0", **stroke(tone.shadow, 1), opacity=0.6)
                        for x, y in ((-30 * flip, 26), (8 * flip, 2), (-18 * flip, -22)))
        nails = "".join(circle(x * flip, y, 1.8, STONE.shadow) for x, y in ((-32, -27), (32, 0), (-32, 27), (30, -27)))
        return boards + grain + nails
    if skin is ICE:
        facets = (path("M-40-10L-10-40H8L-40 8Z", WHITE, opacity=0.35)
                  + path("M40 14L14 40H2L40 2Z", WHITE, opacity=0.22))
        return at(0, 0, facets, scale=(flip, 1)) + sparkle(18 * flip, -20, 4.5) + sparkle(-22 * flip, 22, 3)
    rows = "".join(path(f"M-40 {y}H40", **stroke(skin.trim.light, 2.2)) for y in (-13.3, 13.3))
    joints = "".join(path(f"M{x} {top}v26.6", **stroke(skin.trim.light, 2.2))
                     for top, xs in ((-40, (-14,)), (-13.3, (-30, 10)), (13.3, (-8, 26))) for x in xs)
    return at(0, 0, rows + joints, scale=(flip, 1))


def plain(skin, variant):
    return _block(skin.block, _surface(skin, variant))


def _hold(tone, x, y, size=1.0, turn=0):
    """A chunky hand hold: outlined and bright, so that it reads by its shape as well as its colour."""
    knob = "M-8-6C-3-11 6-10 9-4C12 2 7 9 0 8C-7 8-12 0-8-6Z"
    return at(x, y, ellipse(1, 4, 10, 6, INK, opacity=0.25), mass(knob, tone, depth=2.6), scale=size, turn=turn)


def _rung(tone, y):
    bar = rounded(46, 9, 4.5, y=y)
    bolts = "".join(circle(x, y, 3.2, STONE.base, **stroke(INK, 1.2)) for x in (-26, 26))
    return path(rounded(46, 9, 4.5, y=y + 4), INK, opacity=0.25) + mass(bar, tone, depth=2) + bolts


_LAYOUTS = (
    lambda grip: _hold(grip, -13, 14, 1.25, -20) + _hold(grip, 15, -15, 1.25, 25),
    lambda grip: _hold(grip, 14, 18, 1.05, 15) + _hold(grip, -16, 0, 1.05, -30) + _hold(grip, 10, -20, 1.05, 40),
    lambda grip: _rung(grip, -13) + _rung(grip, 17),
)


def climbable(skin, variant):
    """The tile to touch: a brighter block that carries hand holds and a pale rim."""
    rim = rect(-35, -35, 70, 70, **stroke(WHITE, 3), corner=6, opacity=0.75)
    return _block(skin.block, _surface(skin, 1 + variant % 2), rim, _LAYOUTS[variant - 1](skin.grip), brighter=0.25)


def broken(skin):
    tone = skin.block
    chunk = "M40-40V-6L22-14L14-30L0-40Z"
    split = "M-40 8L-18 2L-8 14L6 4L20 18L40 12"
    fork = "M-8 14L-14 30L-8 40M6 4L2-12L-12-20L-24-40"
    hole = path(chunk, mix(tone.shadow, INK, 0.6)) + path("M40-6L22-14L14-30L0-40", **stroke(INK, 2))
    fissures = path(split, **stroke(INK, 2.6)) + path(fork, **stroke(INK, 2.2))
    return _block(Tone_darker(tone), _surface(skin, 1), fissures, hole)


def Tone_darker(tone):  # noqa: N802 - reads as a constructor
    return type(tone)(*(mix(colour, INK, 0.22) for colour in tone))


_EMBLEMS = (
    lambda: mass(star(17, 8), GOLD, depth=2),
    lambda: "".join(mass(polygon(((-14, y + 7), (0, y - 6), (14, y + 7), (14, y + 13), (0, y), (-14, y + 13))),
                         GOLD, depth=1.5) for y in (-14, 4)),
    lambda: "".join(circle(x, y, 4.5, GOLD.light, **stroke(GOLD.shadow, 1.4)) for x in (-16, 0, 16) for y in (-16, 0, 16)
                    if (x + y) % 32 == 0),
    lambda: mass(rounded(30, 30, 8), GOLD, mass(rounded(14, 14, 4), GOLD, depth=1), depth=2, line=None),
)


def yellow(variant):
    """The start rows and the finish row: sunny, and plain enough that the eye skips them."""
    sand = type(GOLD)("#ffeaa0", "#ffd766", "#e9a94a")
    return _block(sand, at(0, 0, _EMBLEMS[variant](), opacity=0.55))


def backing():
    plate = oval(37, 37)
    return (ellipse(0, 3, 37, 36, INK, opacity=0.3)
            + mass(plate, STONE, mass(oval(30, 30), type(STONE)("#f3f1f8", "#e4e1ee", "#c9c4dc"), depth=2,
                                      line=None), depth=3))


def blank():
    """Above the finish: the wall goes on in shadow."""
    dusk = type(STONE)("#4c4964", "#3f3c57", "#302d45")
    return _block(dusk, path("M-40 13H40M-40-13H40", **stroke(dusk.shadow, 1.5), opacity=0.6))


def top_strip():
    """Leaves that hang over the top of the wall."""
    leaves = "".join(
        at(x, 6 + 10 * math.sin(x * 0.07), mass(cloud(22, 16, 7, turn=x), MOSS.trim, depth=4), turn=x % 30 - 15)
        for x in range(-190, 200, 34))
    vines = "".join(path(f"M{x} 0Q{x + 6} 22 {x - 2} {30 + (x * 7) % 14}", **stroke(MOSS.trim.shadow, 2.4))
                    for x in range(-170, 190, 47))
    shade = rect(-192, -40, 384, 40, MOSS.trim.shadow)
    return at(0, -18, shade, vines, leaves)


def _chip(skin, index, broken_off):
    first, second = skin.chips
    colour = (first, second)[index]
    if skin is MOSS:
        leaf = "M0-9C6-5 6 5 0 9C-6 5-6-5 0-9Z"
        return at(0, 0, path(leaf, colour, **stroke(INK, 1)), path("M0-7V7", **stroke(INK, 0.8)),
                  turn=35 + 60 * index)
    if skin is PLANKS:
        return path(cloud(9, 8, 6, turn=index), colour, opacity=0.9) if not broken_off else at(
            0, 0, path(rounded(18, 6, 2), colour, **stroke(INK, 1)), turn=30 * index - 15)
    if skin is ICE:
        return at(0, 0, path(polygon(((0, -10), (5, 2), (0, 9), (-4, 1))), colour, **stroke(BLUE_SHADOW, 1)),
                  turn=40 * index)
    return at(0, 0, path(polygon(((-7, -5), (6, -7), (8, 4), (-5, 7))), colour, **stroke(INK, 1)), turn=25 * index)


BLUE_SHADOW = ICE.block.shadow


def _chips():
    cells = {}
    for group, broken_off in ((0, False), (8, True)):
        for number, skin in enumerate(SKINS):
            for index in range(2):
                row = group + 2 * number + index + 1
                cells[row * CHIP.sheet // CHIP.width] = _chip(skin, index, broken_off)
    return CHIP.cells(cells)


def _sheet():
    cells = {}
    for number, skin in enumerate(SKINS):
        first = 6 * number + 1
        cells.update({first + variant - 1: climbable(skin, variant) for variant in (1, 2, 3)})
        cells.update({first + 3: plain(skin, 1), first + 4: plain(skin, 2), first + 5: broken(skin)})
    cells.update({YELLOW + variant: yellow(variant) for variant in range(4)})
    cells.update({BACKING: backing(), BLANK: blank()})
    return TILE.cells(cells) + STRIP.cell(6, top_strip()) + _chips()


PICTURES = [Picture("_imgKfar/KfarshWD_pp1", _sheet)]
