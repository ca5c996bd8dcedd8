"""Theme 1: a farm in early summer, all puffs and planks."""

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, THIN, VIOLET, WHITE, WOOD, WOOL, Tone
from ..kit.shapes import cloud, cord, mass, oval, rounded
from ..kit.svg import at, ellipse, path
from .motifs import (BOULDER, blades, blossom, dots, flower, footprints, grass_tuft, line, pebble, post, shine, spread,
                     window)
from .outlines import puffy
from .theme import Fence, Ground, Hedge, Theme

LEAF = "#62b456"
FOLIAGE = Tone("#7ed065", "#52b35c", "#2f8a5e")
STRAW = Tone("#ffe994", "#f7cd5f", "#dc9c4a")
BARK = Tone("#c98d5f", "#b07350", "#85504a")
ROOF = Tone("#8d9fd0", "#7180b8", "#565a98")

_LEAF_MARK = line("M-4 0q2 3 4 0q2 3 4 0", FOLIAGE.shadow, 1.2)
_LEAF_LIGHT = line("M-3 1Q-2-2 2-2", "#9be07a", 1.6)


def _rock():
    moss = at(-6, -12, path(cloud(9, 4, 7), GREEN.base))
    return (mass(BOULDER, STONE, moss, line("M6-3L3 2L6 6", STONE.shadow), depth=5)
            + at(12, 12, mass(oval(6, 4.5), STONE, depth=2)))


def _stump():
    trunk = "M-12-6V6Q-13 11-17 13Q-12 17-7 14Q0 19 7 14Q12 17 17 13Q13 11 12 6V-6Z"
    rings = ellipse(0, -6, 7, 3.4, stroke=WOOD.base, stroke_width=1.2) + ellipse(0, -6, 2.4, 1.1, WOOD.base)
    return (mass(trunk, BARK, line("M-6 3V9M5 4V10", BARK.shadow))
            + mass(oval(12, 6.5, y=-6), Tone("#ffe3b0", "#f3cd94", WOOD.light), rings, depth=1))


def _berry_bush():
    berry = ellipse(0, 0, 2.3, 2.3, RED.base) + dots(WHITE, 0.7, (-0.7, -0.8))
    return at(0, 1, mass(cloud(14.5, 12.5, 9), FOLIAGE, at(-6, -8, _LEAF_LIGHT), at(1, 4, _LEAF_MARK), depth=5),
              spread(berry, (-8, 0), (3, -6), (9, 2), (-2, 8, 0.9)))


def _hay_bale():
    """A round one, seen from its end."""
    straws = line("M8-8h6M12-1h5M11 7h5", STRAW.shadow, 1.1)
    coil = line("M-5 2q3-1 3 2t-4 3t-4-6t7-6t6 8t-7 10", STRAW.shadow, 1.3)
    return (mass(rounded(32, 29, 12, 2, 2), STRAW, straws, depth=4)
            + mass(oval(12.5, 14.5, -5, 2), STRAW._replace(light="#fff6c4", base=STRAW.light), coil, depth=2)
            + line("M3-13l2-4M7-12l4-3", STRAW.shadow, 1.3))


def _toadstool():
    spots = dots(WOOL.light, 3, (-9, -6), (2, -12, 0.9), (10, -4, 1.1), (0, -2, 0.6))
    return (mass("M-6 0Q-9 14-5 15.5H5Q9 14 6 0Z", WOOL, depth=2.5)
            + mass("M-17 0Q-16-17 0-17T17 0Q16 5 0 5T-17 0Z", RED, spots))


def _beehive():
    coils = line("M-15 5Q0 10 15 5M-14-3Q0 2 14-3M-10-10Q0-6 10-10", ORANGE.shadow, 1.1)
    return (mass("M-14 12Q-17-16 0-16T14 12Q0 19-14 12Z", GOLD, coils, shine("M-9-6Q-7-11-3-12"))
            + path("M-4 14V11a4 4 0 0 1 8 0V14Z", INK))


def _apple_tree():
    trunk = mass("M-6 8Q-5 26-12 33Q-6 36-2 34Q4 37 12 33Q5 26 6 8Z", BARK, ellipse(0, 15, 12, 8, BARK.shadow))
    marks = spread(_LEAF_MARK, (-15, 5, 1.3), (8, -3, 1.3), (-4, -14, 1.2))
    marks += spread(_LEAF_LIGHT, (-18, -13, 1.7), (-6, -21))
    apple = mass(oval(3.8, 3.6), RED, dots(WHITE, 0.9, (-1.2, -1.3)), depth=1.2, line=THIN)
    return trunk + at(0, -9, mass(cloud(32, 26, 12), FOLIAGE, marks, depth=8),
                      spread(apple, (-21, -2), (12, -15), (21, 4), (-2, 9)))


def _barn():
    planks = line("".join(f"M{x} -30V36" for x in range(-21, 28, 7)), RED.shadow, 0.8, opacity=0.6)
    eaves = "M-33 4L-22-20L0-32L22-20L33 4"
    walls = mass("M-30 35V2L-21-19L0-31L21-19L30 2V35Z", RED, planks, at(0, 5, line(eaves, RED.shadow, 6)))
    gate = path(rounded(26, 24, 1.5, y=23), RED.shadow, **THIN) + line(
        "M-11 13H11V33H-11ZL11 33M11 13L-11 33", WOOL.light, 2.2)
    return walls + gate + window(0, -7, 5) + cord(eaves, ROOF.base, 6.5) + at(0, -1.5, line(eaves, ROOF.light, 2))


def _clover():
    return dots(LEAF, 2.1, (-2, 0), (2, 0), (0, -2.8)) + line("M0 0Q0 3 1.5 4", LEAF, 1)


def _button_mushroom():
    return line("M0 0V3", WOOL.base, 2.4) + path("M-4 0Q-4-4.5 0-4.5T4 0Z", WOOD.light)


def _butterfly():
    wing = ellipse(2.6, -1.6, 2.6, 2.3, GOLD.light) + ellipse(2, 1.8, 1.8, 1.7, GOLD.light)
    return at(0, 0, wing, at(0, 0, wing, scale=(-1, 1)), line("M0-2V3", WOOD.shadow, 1), turn=20)


MEADOW = Theme(
    ground=Ground(plain="#93d46e", mown="#9cda75", lush="#82ca66", sunlight="#c9ef7e", shade="#24603a",
                  mark=lambda colour: line("M-3.5 1.5L-4.5-1.5M0 1V-3M3.5 1.5L4.5-1.5", colour),
                  path=Tone("#f6e2b0", "#ebd29a", "#cdb97c"), paving=Tone("#f3e8cf", "#f0e2c4", "#d9c39c"),
                  earth=Tone("#cf9c6c", "#b47d58", "#8c5a4c"), water=Tone("#d9f6ff", "#7fd3f5", "#5fbdf0"),
                  ripple=line("M-7 2q2.5 2.5 5 0q2.5 2.5 5 0", "#a9e4fb", 1.4)),
    hedge=Hedge(cap=Tone(FOLIAGE.light, "#5dbb5e", "#44a35c"), body=Tone(FOLIAGE.base, FOLIAGE.shadow, INK),
                cap_outline=puffy, body_outline=puffy, body_marks="",
                cap_marks=(at(4, -2, _LEAF_MARK) + at(-7, -9, _LEAF_LIGHT),
                           at(-5, -2, _LEAF_MARK) + at(6, -8, blossom(PINK.light), scale=0.8))),
    fence=Fence(post=post(WOOD, ellipse(0, -12, 7, 4, "#ffe3b0"), dots(WOOD.shadow, 0.9, (0, -4), (0, 6))),
                rails=cord("M0-4H42M0 6H42", WOOD.light, 3.6)),
    grass=Tone("#a9e860", "#62c24e", "#45a552"),
    tuft=grass_tuft,
    decorations=(
        flower(WHITE, LEAF), spread(blades(LEAF), (-4, -2), (5, 4, 0.7)), flower(PINK.light, LEAF),
        spread(_clover(), (-5, 2), (4, -3, 0.8), (5, 6, 0.7)), spread(blossom(WHITE), (-6, -3, 0.7), (5, 4, 0.85)),
        spread(pebble(STONE), (-2, 0, 0.9), (5, 4, 0.55)), flower(GOLD.light, LEAF, ORANGE.base), blades("#b5e78a"),
        spread(_button_mushroom(), (-3, 0), (4, 3, 0.7)), footprints("#79bd60"),
        spread(blossom(BLUE.light, WHITE), (-5, 3, 0.7), (4, -3, 0.7)), _butterfly(),
        flower(VIOLET.light, LEAF), dots(GOLD.light, 1.4, (-6, 2), (1, -4), (5, 4)),
    ),
    flowers=(flower(WHITE, LEAF), flower(PINK.light, LEAF), flower(GOLD.light, LEAF, ORANGE.base)),
    obstacles=(_rock(), _stump(), _berry_bush(), _hay_bale(), _toadstool(), _beehive()),
    tree=_apple_tree(),
    house=_barn(),
)
