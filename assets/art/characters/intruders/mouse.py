"""A mouse."""

from ...kit.palette import INK, PINK, STONE, WHITE, WOOD, WOOL
from ...kit.shapes import cord, mass, oval
from ...kit.svg import circle, ellipse, path, stroke
from .moment import mirrored

TONES = (STONE, WOOD, WOOL)


def draw(tone, moment):
    tail = cord(f"M-8 16Q-21 21-21 10T-25 {1 + 2 * moment.step}", PINK.light, 1.6)
    ears = mirrored(mass(oval(8.5, 8.5, 13, -13), tone, circle(13, -13, 5.2, PINK.light), depth=0))
    body = mass(oval(11, 9, 0, 11), tone, ellipse(1, 14, 6, 5, WHITE), depth=2)
    skull = mass("M0-13C9-13 14-7 15 0C15 7 7 10 1 11C-7 10-15 7-15 0C-14-7-9-13 0-13Z", tone, depth=2)
    whiskers = mirrored(path("M12 3l8-1.5M12 5.5l7 2", **stroke(INK, 0.9)))
    return (tail + moment.feet(PINK, 13) + body + ears + skull + whiskers + moment.face(1, -1.5, 12)
            + circle(1, 1.5, 1.7, PINK.shadow))
