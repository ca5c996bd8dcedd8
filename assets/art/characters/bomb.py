"""The bomb that pops up among the moles, and the lit fuse that marks everything that explodes."""

from ..kit.palette import GOLD, INK, ORANGE, RED, STONE, THIN, WHITE, Tone
from ..kit.shapes import cord, mass, oval, rounded, star
from ..kit.svg import at, circle, path, stroke
from .face import eyes

IRON = Tone("#7a7496", "#555070", "#3c3553")
_HOT = Tone("#ffb27a", RED.base, RED.shadow)


def spark(x, y, size=1.0, turn=0):
    return at(x, y, path(star(4.6, 2.5, 7), ORANGE.base, **stroke(RED.shadow, 0.8)),
              path(star(2.9, 1.6, 7), GOLD.light), circle(0, 0, 1, WHITE), scale=size, turn=turn)


def fuse(flicker=0):
    """A collar standing on the origin, with a lit fuse that curls to the left. `flicker` turns the spark."""
    collar = mass(rounded(7, 4.6, 1.3, 0, -1), STONE, depth=1.4, line=THIN)
    return cord("M0-2Q-.5-7-7-5.5", "#f3dcae", 1.5, 0.9) + collar + spark(-8.5, -5, 0.95, flicker)


def bomb(flicker=0, swell=0.0):
    """A scowling bomb. With `swell` above 0 it has been struck and is about to go off."""
    radius = 17.5 + swell
    cracks = path("M-9-15l3 5l-3 3M17-3l-5 1l-1 4M-16 8l5-1l2 4", **stroke(GOLD.light, 1.4)) if swell else ""
    shine = path("M-12.5-4Q-11-10.5-5-12.5", **stroke(WHITE, 2.4), opacity=0.55)
    ball = mass(oval(radius, radius), _HOT if swell else IRON, cracks or shine, depth=4)
    if swell:
        face = eyes("squeezed", 0, 0, 13, 1.4)
    else:
        face = "".join(at(side * 6.5, 0, path("M-4 0L4.5-3.5Q5.5 4 0 4Q-3.5 4-4 0Z", GOLD.base, **THIN),
                          circle(-0.3, 1.1, 1.6, INK), scale=(side, 1)) for side in (-1, 1))
    teeth = path("M-6 7.5H6Q6 12 3 12H-3Q-6 12-6 7.5Z", WHITE, **THIN) + path("M-2 7.5v4.5M2 7.5v4.5", **THIN)
    return at(0, 7 - 0.3 * swell, at(4, 1 - radius, fuse(flicker), turn=18, scale=1.3), ball, face, teeth)
