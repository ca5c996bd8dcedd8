"""A blob of slime."""

from ...kit.palette import GOLD, PINK, THIN, WHITE
from ...kit.shapes import mass
from ...kit.svg import at, circle, path, stroke
from .moment import MINT

TONES = (MINT, PINK, GOLD)

_BLOB = "M0-12C11-13 19-6 19 8Q19 14 22 17Q24 23 14 22Q0 25-14 22Q-24 23-22 17Q-19 14-19 8C-19-3-12-11 0-12Z"


def draw(tone, moment):
    shine = path("M-13 2Q-11-4-5-7", **stroke(WHITE, 2.4), opacity=0.8) + circle(12, 17, 1.8, tone.light)
    bubbles = circle(-9, -17 - moment.step, 2.6, tone.light, **THIN) + circle(9, -19, 1.8, tone.light, **THIN)
    return at(0, 23, at(0, -23, bubbles, mass(_BLOB, tone, shine, depth=4), moment.face(2, 7)),
              scale=(1 + 0.06 * moment.step, 1 - 0.09 * moment.step))
