"""An octopus on dry land."""

from ...kit.palette import ORANGE, RED, VIOLET
from ...kit.shapes import cord, mass
from ...kit.svg import at, circle

TONES = (RED, ORANGE, VIOLET)

_MANTLE = "M0-21C12-21 18-13 18-3C18 8 10 13 0 13S-18 8-18-3C-18-13-12-21 0-21Z"


def draw(tone, moment):
    arms = ""
    for side in (-1, 1):
        curl = 2.5 * side * moment.step
        arms += at(0, 0, cord(f"M10 8Q17 19 22 {11 + curl}", tone.shadow, 4.6, 1.3),
                   cord(f"M4 10Q4 22 12 {19 - 0.6 * curl}", tone.base, 4.6, 1.3), scale=(side, 1))
    spots = circle(-8, -14, 3, tone.light) + circle(8, -15, 2, tone.shadow) + circle(12, -10, 1.3, tone.shadow)
    return arms + mass(_MANTLE, tone, spots) + moment.face(1, -1)
