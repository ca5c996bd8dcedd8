"""What can be won or unlocked. Each fits a box of 44 points round the origin."""

from ..kit.palette import BLUE, GOLD, INK, RED, STONE, THIN, WHITE, WOOD, WOOL, Tone, mix
from ..kit.shapes import mass, oval, rounded, sparkle, star
from ..kit.svg import at, circle, ellipse, linear, path, stroke
from .relief import face, relief

UNEARNED = Tone("#8a7ba3", "#776891", "#5f517c")


def clover(colour):
    leaves = (at(0, 0, path("M0 0C-9-5-5-12 0-8.5C5-12 9-5 0 0Z", colour), turn=turn) for turn in (-105, 0, 105))
    return "".join(leaves) + path("M0 0Q0 6 2.5 9", **stroke(colour, 2.2))


def coin():
    field = circle(0, -1, 13.2, GOLD.shadow) + circle(0.3, 0, 12.2, mix(GOLD.base, GOLD.shadow, 0.25))
    return (mass(oval(18.5, 18.5), GOLD, field, depth=2.6, line=stroke(INK, 2))
            + at(0.3, 0.9, clover("#dd8429"), scale=0.92) + at(0, -0.4, clover("#fff6bd"), scale=0.92)
            + sparkle(-11, -11, 4.5))


def token():
    notches = "".join(at(0, 0, path(rounded(6.4, 7, 1, y=-17), WOOL.light), turn=turn) for turn in range(0, 360, 60))
    field = circle(0, -0.6, 11.8, RED.shadow) + circle(0.2, 0.2, 10.8, RED.base)
    return (mass(oval(18.5, 18.5), RED, notches, field, depth=2.6, line=stroke(INK, 2))
            + at(0, 0.6, face(star(7.4, 3.7), WOOL, 2, solid=True)))


def gem():
    facets = (path("M-19-4H-7L0 18Z", BLUE.base) + path("M19-4H7L0 18Z", BLUE.shadow)
              + path("M-7-4H7L0 18Z", BLUE.light) + path("M-7-4L0-15L7-4Z", "#e4f8ff")
              + path("M7-4L10-15L19-4Z", BLUE.base))
    return mass("M-10-14H10L18.5-4L0 17L-18.5-4Z", BLUE, facets, depth=0, line=stroke(INK, 2)) + sparkle(-9, -8, 4)


def prize_star(earned=True):
    tone = GOLD if earned else UNEARNED
    body = relief(star(17.5, 9.4), tone, 5, line=1.8, fill=tone.base)
    if not earned:
        return at(0, 1.5, body)
    core = path(star(12.5, 6.6), linear(GOLD.light, GOLD.base), transform="translate(-.3 -1)")
    return at(0, 1.5, body, core, at(-5.5, -6, ellipse(0, 0, 3, 1.5, WHITE), turn=-35))


def gift(paper, ribbon):
    band = path(rounded(7, 60, 0), ribbon.base)
    bow = "M0-10C-5-22-16-19-12-12Q-9-9 0-10C5-22 16-19 12-12Q9-9 0-10Z"
    under_lid = path("M-20-4h40v6h-40Z", INK, fill_opacity=0.2)
    return (mass(bow, ribbon, depth=2) + mass(rounded(29, 22, 3, y=8), paper, band, under_lid)
            + mass(rounded(35, 10, 3, y=-6), paper, band, depth=2))


def chest():
    straps = path("M-14-20h5v40h-5ZM9-20h5v40h-5Z", GOLD.base, **stroke(INK, 0.9))
    return (mass(rounded(38, 18, 3, y=7), WOOD, straps) + mass("M-19-1V-5Q-19-16-9-16H9Q19-16 19-5V-1Z", WOOD, straps)
            + mass(rounded(9, 11, 3), GOLD, depth=2, line=THIN) + circle(0, -0.6, 1.6, INK))


def shackle():
    return relief("M-9 0V-9a9 9 0 0 1 18 0V0", STONE, 4.4, solid=False, line=1.6)


def padlock():
    return (shackle() + mass(rounded(31, 24, 6, y=7), GOLD, line=stroke(INK, 1.8))
            + circle(0, 4, 3.2, INK) + path("M0 5V11", **stroke(INK, 2.8)))


def price_lock(well, in_coins=True):
    """A padlock whose body is a dark plate for a price, with a coin hung below it if the price is in coins."""
    lock = (at(0, -6, shackle(), scale=0.8) + mass(rounded(44, 28, 8, y=2), GOLD, depth=2)
            + path(rounded(38.5, 21, 5.5, y=1.2), well.base))
    return lock + at(0, 17.5, coin(), scale=0.29) if in_coins else lock
