"""A bird that is after the seed."""

from ...kit.palette import ORANGE, STONE, THIN, VIOLET, WOOD
from ...kit.shapes import blush, cord, mass
from ...kit.svg import at, ellipse, path
from ..face import eyes

TONES = (WOOD, STONE, VIOLET)

_BODY = ("M-3-15L-5-22L0-17L3-23L5-15C14-13 18-6 18 2C18 12 10 17 0 17C-8 17-13 13-15 8L-25 4L-21 1L-25-4L-15-3"
         "Q-12-13-3-15Z")


def draw(tone, moment):
    toes = "".join(cord(f"M{x} 16v4h3", ORANGE.base, 1.4, 0.9) for x in (-4, 5))
    wing = at(-6, 3, mass("M2-3Q-6-7-15-3Q-13 0-10 1Q-11 4-6 4Q-2 8 3 3Z", tone, depth=2, line=THIN),
              turn=-15 + 40 * moment.step)
    gape = 0 if moment.mouth == "smile" else 2.5
    beak = path(f"M5 2L14 {3 + gape}L7 7Z", ORANGE.shadow, **THIN) + path("M4 1.5Q7-2 16 2L6 4.5Z", ORANGE.base, **THIN)
    return at(0, -moment.step, toes, mass(_BODY, tone, ellipse(6, 13, 11, 8, "#fffbe9")), wing, blush(-1, 3),
              eyes(moment.eyes, 6, -4.5, 12, 1.15), beak)
