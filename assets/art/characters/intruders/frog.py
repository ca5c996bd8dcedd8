"""A frog."""

from ...kit.palette import GOLD, RED, THIN, WHITE
from ...kit.shapes import blush, mass, oval
from ...kit.svg import at, circle, ellipse, path
from ..face import eyes, mouth
from .moment import LIME, mirrored

TONES = (LIME, GOLD, RED)

_BODY = "M0-9C2-19 16-19 16-8Q21-3 19 6Q18 21 0 21T-19 6Q-21-3-16-8C-16-19-2-19 0-9Z"


def draw(tone, moment):
    hop = 5 * (moment.step == 1)
    haunches = mirrored(mass(oval(6.5, 8, 17, 13 + 0.4 * hop), tone, depth=2)
                        + mass(oval(6, 2.4, 19, 21 + 0.5 * hop), tone, depth=1, line=THIN))
    whites = mirrored(circle(8.3, -9, 5.2, WHITE)) + ellipse(0, 16, 11, 8, "#fffbe0")
    lips = path("M-9 1Q0 8 9 1", **THIN) if moment.mouth == "smile" else mouth(moment.mouth, 0, 0, 1.7)
    return at(0, -hop, haunches, mass(_BODY, tone, whites), mirrored(blush(13, 1)),
              eyes(moment.eyes, 0, -9, 16.6, 1.15), lips,
              mirrored(mass(oval(4, 2.4, 7, 21), tone, depth=1, line=THIN)))
