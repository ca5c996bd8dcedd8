"""Signs that speak to the player: where to look, what went wrong, how to begin."""

from ..kit.palette import BLUE, GOLD, INK, RED, SKIN, WHITE
from ..kit.shapes import mass, polygon, rounded
from ..kit.svg import at, circle, path, stroke

_BOLD = stroke(INK, 2.4)
_CROSS = ("M0-11L15-26Q18-29 21-26L26-21Q29-18 26-15L11 0L26 15Q29 18 26 21L21 26Q18 29 15 26L0 11L-15 26Q-18 29-21 26"
          "L-26 21Q-29 18-26 15L-11 0L-26-15Q-29-18-26-21L-21-26Q-18-29-15-26Z")
_HAND = ("M-5 24V3A5 5 0 0 1 5 3V15A4.5 4.5 0 0 1 13.5 17A4.5 4.5 0 0 1 21.5 20A4.3 4.3 0 0 1 29 23V33Q29 41 24 45H1"
         "Q-7 39-15 27A4.6 4.6 0 0 1-8 21Z")


def cross():
    """About 64 points wide."""
    shine = path("M-22-19L-19-22L-12-15M13-17L18-22", **stroke(WHITE, 2.2), opacity=0.7)
    return path(_CROSS, **stroke(WHITE, 8)) + mass(_CROSS, RED, shine, depth=4.5, line=_BOLD)


def aim():
    """A ring that closes in on a sheep. It starts as large as the screen, so it is slender enough to play through."""
    edge = stroke(INK, 0.7)
    pointer = mass(polygon(((-4, -37), (4, -37), (0, -29.5))), GOLD, depth=1.2, line=edge)
    ring = circle(0, 0, 32, **stroke(INK, 2.8), opacity=0.3) + circle(0, 0, 32, **stroke(WHITE, 1.8))
    return ring + "".join(at(0, 0, pointer, turn=90 * quarter) for quarter in range(4))


def hand(x, y):
    """Points with its fingertip at (x, y)."""
    knuckles = path("M5 15V23M13.5 17V24M21.5 20V25M-5 24V28", **stroke(INK, 1.5))
    return at(x, y, mass(_HAND, SKIN, knuckles, depth=4, line=_BOLD),
              mass(rounded(29, 9, 3, 12.5, 47), BLUE, depth=2.5, line=_BOLD), turn=-28)


def swipe():
    arrow = mass("M0-52L15-35H6.5V-21H-6.5V-35H-15Z", GOLD, depth=3, line=_BOLD)
    arrows = "".join(at(0, 0, arrow, turn=90 * quarter) for quarter in range(4))
    return at(-4, -5, arrows, circle(0, 0, 12, WHITE, opacity=0.75), hand(1, 0))


def tap():
    rays = "".join(at(0, 0, mass(rounded(6.5, 14, 3.2, 0, -32), GOLD, depth=2, line=stroke(INK, 2)), turn=turn)
                   for turn in (-110, -68, -26, 16, 58))
    ripple = circle(0, 0, 18, **stroke(WHITE, 3)) + circle(0, 0, 11.5, WHITE, opacity=0.75)
    return at(-12, -14, rays, ripple, hand(0, 0), scale=1.1)


def meter_base():
    """Lies under the slice of the charge meter, whose radius is 20 points at this size."""
    return circle(0, 0, 19.5, "#5d4a78")


def meter_cover():
    ticks = "".join(at(0, 0, path("M0-9V-17", **stroke(INK, 1)), turn=45 * step) for step in range(8))
    bolt = mass(polygon(((3, -11), (-7, 2), (-1, 2), (-3, 11), (7, -2.5), (1, -2.5))), RED, depth=1.5)
    return (ticks + circle(0, 0, 17.6, **stroke(INK, 4.6)) + circle(0, 0, 17.6, **stroke(WHITE, 2))
            + circle(0, 0, 9, WHITE, **stroke(INK, 1.2)) + bolt)
