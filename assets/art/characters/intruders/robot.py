"""A tin robot."""

from ...kit.palette import GOLD, RED, STONE, THIN, WHITE
from ...kit.shapes import cord, mass, rounded
from ...kit.svg import circle, path
from .moment import SKY, mirrored

TONES = (STONE, SKY, GOLD)


def draw(tone, moment):
    arms = "".join(cord(f"M{8 * side} 10L{17 * side} {12 + 3 * side * moment.step}", STONE.base, 3) for side in (-1, 1))
    chest = mass(rounded(21, 14, 3, 0, 11), tone, depth=2) + circle(-3, 12, 1.8, RED.base) + circle(3, 12, 1.8, WHITE)
    aerial = cord(f"M0-16L{2 * moment.step}-21", STONE.base, 1.2) + circle(2 * moment.step, -22, 2.6, RED.base, **THIN)
    bolts = mirrored(mass(rounded(6, 9, 2, 17.5, -5), RED, depth=1.5, line=THIN))
    screen = path(rounded(27, 16, 4, 0.5, -5.5), "#f2fbff", **THIN)
    return (moment.feet(STONE) + arms + chest + aerial + bolts + mass(rounded(34, 24, 6, 0, -5), tone, screen, depth=2)
            + moment.face(1, -8, 12))
