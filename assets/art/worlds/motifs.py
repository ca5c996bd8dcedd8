"""Small shapes that more than one theme is made of."""

import math

from ..kit.palette import GOLD, INK, THIN, WHITE, mix
from ..kit.shapes import mass, oval, rounded
from ..kit.svg import at, circle, ellipse, path, stroke

BOULDER = "M-16 9Q-18 0-11-5Q-8-13 1-13Q10-13 13-4Q19 2 16 10Q14 16 0 16Q-14 16-16 9Z"


def line(outline, colour, width=1.3, **style):
    return path(outline, **stroke(colour, width), **style)


def shine(outline, width=1.8):
    return line(outline, WHITE, width, opacity=0.7)


def spread(drawing, *places):
    """`drawing` at each (x, y), (x, y, scale) or (x, y, scale, turn)."""
    return "".join(at(x, y, drawing, **dict(zip(("scale", "turn"), rest))) for x, y, *rest in places)


def dots(colour, radius, *places):
    return spread(circle(0, 0, radius, colour), *places)


def soft_line(tone, width=0.9):
    """The edge of something that is no obstacle."""
    return stroke(tone.shadow, width)


def blossom(petal, heart=GOLD.base, petals=5):
    angles = (math.tau * index / petals for index in range(petals))
    return dots(petal, 1.9, *((2.5 * math.sin(angle), -2.3 * math.cos(angle)) for angle in angles)) + circle(
        0, 0, 1.4, heart)


def flower(petal, leaf, heart=GOLD.base):
    return (path("M0 6Q-5 6-6 2Q-1 1.5 0 6Q1 1.5 6 2Q5 6 0 6Z", leaf) + line("M0 6V0", leaf)
            + at(0, -1, blossom(petal, heart)))


def pebble(tone):
    return mass("M-4.5 1Q-4-3 0-3.2Q4.5-3 4.7 1Q4 3.2 0 3.2Q-4 3.2-4.5 1Z", tone, depth=1.4, line=None)


def blades(colour):
    return path("M-4 2Q-4.5-1-6-3Q-2.5-2.5-1.6.5Q-1.8-3.5 0-6Q1.8-3.5 1.6.5Q2.5-2.5 6-3Q4.5-1 4 2Z",
                colour)


def grass_tuft(tone, *markings):
    outline = ("M-6 0Q-10-4-11-11Q-7-10-5-7Q-6.5-13-4.5-17Q-1.5-14-.6-10Q.5-16 4.5-19Q6-13 4.6-7Q7-11 11-11.5"
               "Q10-4 6 0Q0 2-6 0Z")
    return mass(outline, tone, *markings, depth=2, line=soft_line(tone))


def footprints(colour):
    hoof = ellipse(-1.2, 0, 1, 1.9, colour) + ellipse(1.2, 0, 1, 1.9, colour)
    return spread(hoof, (-7, 7, 1, 35), (1, 3, 1, 35), (0, -5, 1, 35), (8, -9, 1, 35))


def door(x, y, width, height, tone):
    """Round at the top; (x, y) is the middle of its sill."""
    half = width / 2
    outline = f"M{-half} 0V{half - height}a{half} {half} 0 0 1 {width} 0V0Z"
    return at(x, y, mass(outline, tone, depth=-2, line=THIN))


def window(x, y, radius, frame=WHITE):
    return at(x, y, circle(0, 0, radius + 1.5, frame, **THIN), circle(0, 0, radius, GOLD.light),
              line(f"M{-radius} 0H{radius}M0 {-radius}V{radius}", mix(frame, INK, 0.4), 1))


def post(tone, *markings):
    side = path(rounded(4, 32, 0, x=5), tone.shadow, opacity=0.55)
    return mass(rounded(12, 29, 5), tone, *markings, side, depth=2.5)


def ball(x, y, radius_x, radius_y, tone, *markings):
    return at(x, y, mass(oval(radius_x, radius_y), tone, *markings, depth=radius_y / 3.5))


def stripes(colour, gap, width, turn):
    """Enough of them to cover a tile."""
    return at(0, 0, line("".join(f"M{x} -40V40" for x in range(-5 * gap, 6 * gap, gap)), colour, width), turn=turn)


def brickwork(colour):
    """The two courses that show below the cap of a wall."""
    return line("M-22 12H22M-14 4V12M7 4V12M-3.5 12V20M17.5 12V20", colour, 1)


def pad(tone, sign):
    """A raised square tile with a sign on it, such as a charge pad or a push arrow."""
    return mass(rounded(36, 36, 9), tone) + at(0, -1.5, sign)
