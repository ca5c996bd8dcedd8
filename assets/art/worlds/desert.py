"""Theme 2: an oasis among dunes, all sandstone blocks and spikes."""

from ..kit.palette import GOLD, INK, ORANGE, PINK, RED, TEAL, THIN, WHITE, WOOD, WOOL, Tone
from ..kit.shapes import cord, mass, oval, rounded, star
from ..kit.svg import at, circle, ellipse, path, rect, stroke
from .motifs import ball, blades, blossom, brickwork, dots, footprints, line, pebble, post, soft_line, spread
from .outlines import blocky
from .theme import Fence, Ground, Hedge, Theme

DUNE = "#d9ac68"
SAGE = "#8fb45f"
CACTUS = Tone("#8fd77c", "#58b56c", "#358c6b")
SANDSTONE = Tone("#f7b986", "#e8976a", "#c26c5a")
CLAY = Tone("#f09a70", "#d9744f", "#ad5250")
PLASTER = Tone("#fff6e2", "#fde6c4", "#e6b9a0")
DRIFTWOOD = Tone("#c99a78", "#ac7a5e", "#855552")

_BLOCK = mass(rounded(19, 12, 3), Tone("#ffd9a8", SANDSTONE.light, SANDSTONE.base), depth=1.8, line=None)
_BLOCKS = spread(_BLOCK, *((x + (10.5 if y else 0), y - 7) for x in (-42, -21, 0, 21) for y in (-14, 0, 14, 28)))


def _saguaro():
    outline = ("M-5.5 15V7Q-17 7-17-3V-7a3.8 3.8 0 0 1 7.6 0Q-10-.5-5.5-.5V-13a5.5 5.5 0 0 1 11 0V-4Q10-4 9.4-10"
               "a3.8 3.8 0 0 1 7.6 0V-6Q17 3.5 5.5 3.5V15Q0 17.5-5.5 15Z")
    return mass(outline, CACTUS, line("M-1.8-13V13M2-13V13", CACTUS.shadow, 0.9), depth=2.5)


def _barrel_cactus():
    ribs = line("M0-13V14M-2-13Q-13 0-5 14M2-13Q13 0 5 14", CACTUS.shadow, 1.1)
    spines = dots(PLASTER.light, 0.9, (-11, -1), (-4, -5), (-4, 4), (4, -1), (4, 7), (11, 1), (8, -7))
    bloom = path(star(6, 3.6, 6), PINK.base, **THIN) + circle(0, 0, 1.7, GOLD.light)
    return ball(0, 3, 15, 13, CACTUS, ribs, spines) + at(2, -11, bloom)


def _butte():
    outline = "M-17 13L-14 0L-11-2L-9-13Q0-17 8-13L10-5L14-3L17 13Q0 19-17 13Z"
    strata = line("M-12-2Q0 1 11-4M-16 7Q-4 10 6 7", CLAY.shadow, 1.1) + ellipse(-0.5, -13, 9, 3.5, SANDSTONE.light)
    return mass(outline, CLAY, strata, depth=4)


def _jar():
    band = rect(-16, -2, 32, 7, TEAL.shadow) + line("M-15 3l4-3l4 3l4-3l4 3l4-3l4 3l4-3l4 3", PLASTER.light, 1.2)
    return (mass("M-6-13V-9Q-15-6-14.5 3Q-14 11-7 15.5H7Q14 11 14.5 3Q15-6 6-9V-13Z", CLAY, band)
            + mass(oval(9, 3.8, y=-13), SANDSTONE, ellipse(0, -13, 5.5, 1.8, INK), depth=1))


def _broken_column():
    flutes = line("M-5-16V9M0-16V9M5-16V9", PLASTER.shadow, 1.2)
    return (mass(rounded(30, 9, 2.5, y=11.5), PLASTER, depth=2.5)
            + mass("M-10 8V-16L-4-17L0-11L5-13L10-7V8Q0 11-10 8Z", PLASTER, flutes, depth=2))


def _prickly_pear():
    pad = mass("M0 0Q-8-3-7.5-10T0-18T7.5-10T0 0Z", CACTUS, dots(PLASTER.light, 0.8, (-3, -11), (2, -14), (2, -7)),
               depth=2.5)
    fruit = mass(oval(2.6, 3), RED, depth=1, line=THIN)
    return (spread(fruit, (-14, -11), (11, -15)) + spread(pad, (-4, 3, 0.9, -35), (4, 1, 0.95, 22))
            + at(0, 16, pad, scale=(1.35, 1.15)))


def _palm():
    rings = line("M-8 27q6 3 13 0M-8 19q6 3 13 0M-7 11q6 3 12 0M-6 3q6 3 12 0", WOOD.shadow, 1.1)
    trunk = mass("M-9 34Q-9 8-2-14H5Q1 10 5 34Q-2 37-9 34Z", WOOD, rings)
    frond = mass("M0 0Q14-16 28-6Q34-1 35 7L28 2L26 6L20 0L17 4L12 0Q6 2 0 2Z", CACTUS,
                 line("M2 0Q17-10 30 0", CACTUS.shadow, 1), depth=2.5)
    half = spread(frond, (0, 0, 0.8, -55), (0, 0, 0.85, 32), (0, 0, 1, -12))
    return trunk + at(1, -14, at(0, 0, half, scale=(-1, 1)), half, *(ball(x, y, 4, 4, DRIFTWOOD)
                                                                    for x, y in ((-4, 4), (4, 4), (0, 0))))


def _tent():
    panels = path("M0-27L-26 4H-15ZL-5 4H5ZL15 4H26Z", RED.base)
    scallops = "q-4.5 8-9 0" * 8
    roof = mass(f"M0-27Q12-8 36 2{scallops}Q-12-8 0-27Z", PLASTER, panels, depth=2.5)
    walls = mass("M-29 0H29L33 34Q0 38-33 34Z", PLASTER, line("M-21 0L-24 36M21 0L24 36", RED.base, 7),
                 rect(-33, 0, 66, 11, INK, opacity=0.15))
    opening = path("M0 8Q3 26 13 35.5H-13Q-3 26 0 8Z", CLAY.shadow, **THIN)
    pennant = line("M0-26V-39", INK, 1.6) + path("M0-39L13-35L0-31Z", TEAL.base, **THIN)
    return pennant + walls + opening + roof


def _aloe(tone):
    outline = "M-5 0Q-10-2-12-9L-5-6Q-8-11-8-16L-2.5-9Q-3-14 0-19.5Q3-14 2.5-9L8-16Q8-11 5-6L12-9Q10-2 5 0Q0 2-5 0Z"
    return mass(outline, tone, line("M0-2V-11", tone.light, 1), depth=2, line=soft_line(tone))


def _desert_rose(petal):
    return at(0, 2, path(star(6.5, 2.8, 7), SAGE), scale=(1, 0.7)) + at(0, -1, blossom(petal, GOLD.light), scale=0.85)


def _bone():
    knuckles = dots(WOOL.light, 1.6, (-5, -1), (-5, 1), (5, -1), (5, 1))
    return at(0, 0, line("M-4 0H4", WOOL.light, 2.2), knuckles, turn=-25)


def _fossil():
    return circle(0, 0, 5, PLASTER.base) + line("M0 0q2-1 2 1t-3 1.5t-1.5-4t5.5-1", DUNE, 1)


def _rope():
    return cord("M0-6Q21 3 42-6M0 3Q21 12 42 3", PLASTER.base, 1.8) + spread(
        path("M-4.5 0H4.5L0 9Z", RED.base, **THIN), (14.5, -2.5, 1, 6)) + spread(
        path("M-4.5 0H4.5L0 9Z", TEAL.base, **THIN), (27.5, -2.5, 1, -6))


DESERT = Theme(
    ground=Ground(plain="#f7d084", mown="#fad992", lush="#f2c178", sunlight="#fff2bc", shade="#8a4a30",
                  mark=lambda colour: line("M-6 1q3-3 6-1t6-1", colour),
                  path=Tone("#ffd3a4", "#f5b581", "#e39a70"), paving=Tone("#ffe0b8", "#fcd2a6", "#e39f74"),
                  earth=Tone("#dba06c", "#c48355", "#9c5c4a"), water=Tone("#e4fff4", "#6fe0d2", "#41c6cc"),
                  ripple=line("M-7 2q2.5 2.5 5 0q2.5 2.5 5 0", "#9cefe2", 1.4)),
    hedge=Hedge(cap=Tone(PLASTER.light, CLAY.light, SANDSTONE.light), body=CLAY,
                cap_outline=blocky, body_outline=blocky, body_marks=brickwork(CLAY.shadow),
                cap_marks=(_BLOCKS + line("M5-11l-3 4l3 3", CLAY.light, 1.2),
                           _BLOCKS + dots(CLAY.light, 1.1, (-5, -8), (-1, -6), (6, -9)))),
    fence=Fence(post=post(DRIFTWOOD, line("M-6-6H6M-6 3H6", PLASTER.base, 2.6)), rails=_rope()),
    grass=Tone("#d0ee6c", "#8cc853", "#5fa152"),
    tuft=_aloe,
    decorations=(
        spread(pebble(SANDSTONE), (-2, 0, 0.9), (5, 4, 0.55)), blades(SAGE), _desert_rose(PINK.base), _bone(),
        line("M-9-3q4-4 9-1t9-1M-6 4q3-3 7-1t6-1", DUNE), spread(blades(DUNE), (-4, -2), (5, 4, 0.7)), _fossil(),
        line("M-8-2L-2 0L1-5M-2 0L1 5L8 3", DUNE, 1.1), footprints(DUNE), _desert_rose(WHITE),
        spread(pebble(PLASTER), (-5, 2, 0.6), (2, -3, 0.7), (6, 4, 0.45)), dots(DUNE, 1.2, (-6, 2), (1, -4), (5, 4)),
        path(star(4.5, 2), ORANGE.light, **stroke(ORANGE.light, 1.5)), _desert_rose(RED.light),
    ),
    flowers=(_desert_rose(PINK.base), _desert_rose(WHITE), _desert_rose(RED.light)),
    obstacles=(_saguaro(), _barrel_cactus(), _butte(), _jar(), _broken_column(), _prickly_pear()),
    tree=_palm(),
    house=_tent(),
)
