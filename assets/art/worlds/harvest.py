"""What a harvest level holds besides crops, in both families: power tiles, warps, obstacles and power-ups."""

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, THIN, VIOLET, WHITE, WOOD, WOOL
from ..kit.palette import Tone, mix
from ..kit.shapes import cord, mass, oval, rounded, sparkle
from ..kit.svg import at, circle, ellipse, path, stroke
from . import motifs, props
from .meadow import MEADOW
from .motifs import BOULDER, dots, line, shine, spread


def pad(tone, sign, lit=False):
    glow = circle(0, 0, 20, tone.light, opacity=0.55) if lit else ""
    return glow + motifs.pad(tone, sign)


_BOLT = "M3-12L-8 2H-1L-3 12L8-3H1Z"
_ARROW = "M0-11L10 0H4.5V10H-4.5V0H-10Z"
_SHIELD = "M0-12L10-8Q10 6 0 12Q-10 6-10-8Z"
_SPRING = "M-8 8H8M-7 4L7 0L-7-4L7-8M-8-11H8"


def arrow(way, colour=WHITE):
    return at(0, 0, path(_ARROW, colour, **THIN), turn={"u": 0, "r": 90, "d": 180, "l": 270}[way])


def turning(way):
    circling = line("M-13 4A13 13 0 0 1 4-13", WHITE, 2, opacity=0.8) + line("M13-4A13 13 0 0 1-4 13", WHITE, 2,
                                                                               opacity=0.8)
    return pad(TEAL, circling + at(0, 0, arrow(way), scale=0.8))


def puddle(tone, *marks):
    outline = "M-17 3Q-18-7-8-9Q-2-15 7-11Q18-10 17 0Q19 11 6 12Q-3 16-10 11Q-19 11-17 3Z"
    return path(outline, tone.shadow) + at(0, -1.5, path(outline, tone.base), scale=0.9) + "".join(marks)


def web():
    threads = "".join(f"M0 0L{x} {y}" for x, y in ((-17, -17), (0, -19), (17, -17), (19, 0), (17, 17), (0, 19),
                                                     (-17, 17), (-19, 0)))
    rings = "M-6-6L0-8L6-6L8 0L6 6L0 8L-6 6L-8 0ZM-12-12L0-15L12-12L15 0L12 12L0 15L-12 12L-15 0Z"
    return path(threads + rings, **stroke(WHITE, 1.2), opacity=0.9) + path(threads + rings, **stroke(INK, 0.5))


def warp(tone):
    rings = "".join(ellipse(0, 2, 17 - 4 * step, 12 - 3 * step, mix(tone.shadow, INK, 0.12 * step)) for step in range(4))
    return (ellipse(0, 2, 18, 13, tone.base, **THIN) + rings
            + line("M-9 2A9 7 0 0 1 9 0", tone.light, 1.6) + sparkle(0, 2, 3.5))


def crate():
    boards = line("M-14-5H14M-14 5H14M-14-14L14 14", WOOD.shadow, 1.6)
    return props.shadow(MEADOW.ground, 16, 17, 4) + mass(rounded(30, 30, 3), WOOD, boards, depth=3)


def rock():
    return props.shadow(MEADOW.ground, 15, 17, 4.5) + at(0, -1, mass(BOULDER, STONE, shine("M-8-7Q-4-11 2-11")),
                                                         scale=0.95)


def mud():
    earth = Tone("#b58a64", "#8e6448", "#6b4838")
    return puddle(earth, dots(earth.shadow, 1.6, (-6, -2), (5, 3), (9, -4)), shine("M-8-4Q-4-7 0-6", 1.4))


def _bubble(drawing, tone):
    return mass(oval(17, 17), Tone(mix(tone.light, WHITE, 0.5), tone.light, tone.base), depth=2.5) + drawing


def roller():
    boot = mass("M-9-10H1V2H9Q11 2 11 6H-9Z", RED, depth=1.6, line=THIN)
    wheels = spread(mass(oval(3, 3), STONE, depth=0.8, line=THIN), (-6, 9), (6, 9))
    return _bubble(at(0, -1, boot, wheels), BLUE)


def punch():
    glove = mass("M-8-4Q-8-12 2-11Q11-10 10 0Q9 8 2 8H-6Q-9 8-9 4Z", RED, depth=1.8, line=THIN)
    cuff = mass(rounded(9, 9, 2, -10, 4), WOOL, depth=1, line=THIN)
    return _bubble(at(1, 0, cuff, glove), GOLD)


def vine():
    stem = cord("M-6 11Q-9 0 0-3Q9-6 5-13", GREEN.base, 2.6)
    leaves = spread(mass("M0 0Q4-6 9-3Q6 3 0 0Z", GREEN, depth=1, line=THIN), (-3, 3), (2, -5, 1, 180))
    return _bubble(stem + leaves, GREEN)


def rusher():
    horn = "M6-9Q12-11 11-4M-6-9Q-12-11-11-4"
    face = mass("M-9-6Q-9-11 0-11T9-6V4Q9 10 0 10T-9 4Z", WOOD, depth=1.8, line=THIN)
    snout = mass(oval(6, 3.6, y=5), PINK, depth=0.6, line=THIN)
    return _bubble(at(0, 1, path(horn, **stroke(WOOL.shadow, 2.6)), face, snout,
                      circle(-4, -3, 1.4, INK), circle(4, -3, 1.4, INK)), ORANGE)


def status_tiles():
    """By the status that each starts; the lit tiles come after, by the one that they light."""
    return {
        "getCharge": pad(BLUE, path(_BOLT, GOLD.base, **THIN)),
        "getStop": pad(RED, path("M-5-9H5L9-5V5L5 9H-5L-9 5V-5Z", WHITE, **THIN)),
        "getDash": pad(ORANGE, line("M-8-7L-1 0L-8 7M0-7L7 0L0 7", WHITE, 3)),
        "getSlime": puddle(GREEN, dots(GREEN.light, 2, (-6, -2), (6, 2)), shine("M-8-4Q-4-7 0-6", 1.4)),
        "getShield": pad(VIOLET, path(_SHIELD, WOOL.base, **THIN)),
        "getJump": pad(GREEN, path(_SPRING, **stroke(WHITE, 2.4))),
        "getSlip": puddle(Tone("#e4f7ff", "#bfe8fb", "#8ccbe8"), shine("M-10-3Q-4-8 4-6", 2), shine("M2 5Q6 3 10 4", 1.5)),
        "getWeb": web(),
        "getPoison": puddle(VIOLET, dots(VIOLET.light, 2.4, (-5, -3), (6, 1), (0, 5)), dots(WHITE, 1, (-5.6, -3.6))),
    }


def lit_tiles():
    return {
        "getCharge": pad(GOLD, path(_BOLT, WHITE, **THIN), lit=True),
        "getShield": pad(VIOLET, path(_SHIELD, GOLD.light, **THIN), lit=True),
        "getJump": pad(GREEN, path(_SPRING, **stroke(GOLD.light, 2.4)), lit=True),
    }


def obstacles():
    return {"getBlock": crate(), "getRock": rock(), "getMud": mud()}


def power_ups():
    return {"Roller": roller(), "Punch": punch(), "Vine": vine(), "Rusher": rusher()}


def force(way):
    return pad(ORANGE, arrow(way))
