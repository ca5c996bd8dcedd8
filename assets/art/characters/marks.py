"""The comic-strip signs that float about a character's head."""

from ..kit.palette import BLUE, GOLD, GREEN, INK, WHITE
from ..kit.shapes import cord, star
from ..kit.svg import at, circle, path, stroke
from .pose import View


def little_star(x, y, size=1.0, turn=0, colour=GOLD.base):
    return at(x, y, path(star(3.6, 1.9), colour, **stroke(INK, 0.9)), scale=size, turn=turn)


def sweat(x, y, turn=0):
    return at(x, y, path("M0-3.4Q2.4 0 2.2 1.2A2.2 2.2 0 0 1-2.2 1.2Q-2.4 0 0-3.4Z", BLUE.light, **stroke(INK, 0.9)),
              turn=turn)


def snooze(x, y, size):
    return at(x, y, cord("M-2-2H2L-2 2H2", WHITE, 1.2, 0.8), scale=size, turn=-10)


def _bubble(x, y, radius):
    shine = circle(x - 0.3 * radius, y - 0.3 * radius, 0.3 * radius, WHITE)
    return circle(x, y, radius, BLUE.light, **stroke(INK, 0.9)) + shine


def sprig(x, y, turn=0, size=1.0):
    """A mouthful of grass, held at its root."""
    blades = "M0 0Q3-4.5 8-4.4Q6.5-1.8 4-.7Q8-1.2 10 1Q7 2 4 1.2Q6 2.4 6.5 4.6Q2.5 4 0 0Z"
    return at(x, y, path(blades, GREEN.light, **stroke(INK, 0.9)), turn=turn, scale=size)


# About the centre of a head of radius 12.
MARKS = {
    None: "",
    "stars": little_star(-14, -13, 1.0, 10) + little_star(12, -15, 0.8, -20),
    "stars turned": little_star(-11, -17, 0.8, 40) + little_star(14, -11, 1.0, 15),
    "sweat": sweat(-14, -11, -35),
    "snooze": snooze(11, -19, 0.9),
    "snore": snooze(9, -19, 0.8) + snooze(14.5, -25, 1.2),
}
# A side view is mirrored to face left, which would turn letters round.
_MIRRORABLE = MARKS | {"snooze": _bubble(12, -17, 2.2), "snore": _bubble(12, -17, 1.8) + _bubble(15, -24, 3.4)}


def mark_of(view, pose):
    return (_MIRRORABLE if view is View.SIDE else MARKS)[pose.mark]
