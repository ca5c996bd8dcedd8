"""Small marks that are laid on cards and beside titles."""

from ..effects.signs import hand
from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, WHITE, WOOL
from ..kit.shapes import cloud, mass, oval
from ..kit.svg import at
from . import pictograms as sign
from .lettering import small_print
from .treasure import prize_star

MOST_STARS = 3
EDITIONS = (("FREE", GREEN), ("PINK", PINK), ("BLUE", BLUE))


def stars(earned):
    """Three stars in an arc 62 points wide, filled from the left."""
    left, middle, right = (prize_star(index < earned) for index in range(MOST_STARS))
    return (at(-18.5, 4, left, turn=-16, scale=0.53) + at(18.5, 4, right, turn=16, scale=0.53)
            + at(0, -3, middle, scale=0.66))


def rosette(name, tone):
    """A show rosette, 44 points wide, that names an edition."""
    tail = mass("M-5 0H5V25L0 21L-5 25Z", tone, depth=0)
    return at(0, -3, at(-3, 2, tail, turn=20), at(3, 2, tail, turn=-20), mass(cloud(18.5, 18.5, 12), GOLD, depth=2),
              mass(oval(15, 15), tone, depth=2), at(0, 0, small_print(name, WHITE, 8.6), turn=-10))


def edit_mark():
    """A pencil on a small round key, at the end of a field that the player can write in."""
    return mass(oval(13, 13), ORANGE, depth=2) + at(0, 0, sign.pencil(WOOL), scale=0.62)


def swipe_hint():
    """Tells that a row of cards goes on beyond the screen."""
    return (at(-30, -10, sign.arrow(GOLD, 180), scale=0.95) + at(30, -10, sign.arrow(GOLD), scale=0.95)
            + at(-11, -12, hand(0, 0), scale=0.62))
