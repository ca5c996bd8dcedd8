"""The rabbit who collects the prizes of the balloon game, and the crate that it flies in."""

from ..kit.palette import BLUE, GOLD, RED, THIN, WHITE, WOOD, WOOL
from ..kit.shapes import cord, mass, oval, rounded, star
from ..kit.svg import at, circle, ellipse, path, stroke
from . import bunny

_ENVELOPE = "M0-61C17-61 28-50 28-37C28-24 15-17 9-9H-9C-15-17-28-24-28-37C-28-50-17-61 0-61Z"
_GORE = "M0-61C12-57 17-48 17-37S9-17 5.5-9H2C4-20 6-28 6-37S4-55 0-61Z"

# Where each coin of the load lies, from the front of the heap to its top, and how many each frame shows.
_HEAP = ((-15, 10), (14, 10), (-7, 10), (6, 11), (-18, 5), (18, 5), (0, 9), (-11, 5), (11, 5), (-19, -1), (19, -1),
         (-4, 6), (4, 6), (-14, -1), (14, -2), (-17, -7), (18, -8), (-23, 8), (23, 8), (-21, -12), (21, -13))
_LOADS = (0, 4, 9, 13, 17, 21)


def carrier(waving):
    """For a cell of 64 by 128. The crate hangs 32 points below its centre and hides the rabbit's feet."""
    gores = path(_GORE, WOOL.light) + at(0, 0, path(_GORE, WOOL.light), scale=(-1, 1))
    shade = path("M-30-36Q-20-18 2-20Q24-23 29-44V0H-30Z", "#7a2f6b", opacity=0.2)
    shine = path("M-22-43Q-20-51-13-54", **stroke(WHITE, 2), opacity=0.7)
    envelope = mass(_ENVELOPE, RED, gores, shade, shine, depth=0)
    ropes = "".join(cord(f"M{8 * side}-8L{19 * side} 43", WOOD.light, 0.9, 0.7) for side in (-1, 1))
    balloon = at(0, 1, envelope, mass(rounded(22, 5, 2, 0, -9), GOLD, depth=1.5), scale=(1 + 0.02 * waving, 1))
    return ropes + balloon + at(0, 22 + waving, bunny.bunny(scarf=BLUE.base, waving=waving))


def _coin(x, y):
    return at(x, y, mass(oval(4.6, 4.2), GOLD, ellipse(0, -0.2, 2.3, 2, **stroke(GOLD.shadow, 0.9)), depth=1,
                         line=THIN))


def _crate(coins):
    planks = path("M-21 18H21M-21 23.5H21", **stroke(WOOD.shadow, 1))
    box = mass("M-20 11H20L18 27Q17.7 29 15.5 29H-15.5Q-17.7 29-18 27Z", WOOD, planks, depth=2.5)
    rim = mass(rounded(45, 5, 2, 0, 12.5), WOOD, *(circle(x, 12.3, 0.8, WOOD.shadow) for x in (-19, 19)), depth=1.5)
    return ("".join(_coin(*place) for place in reversed(_HEAP[:coins])) + box + rim
            + at(0, 22, path(star(5, 2.5), GOLD.base, **THIN)))


def crates():
    """For cells of 64 points: empty, then ever fuller."""
    return [_crate(coins) for coins in _LOADS]
