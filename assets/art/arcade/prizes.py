"""What the games pay, and the icons of a player's chances. Each fits a cell."""

from ..characters.bomb import bomb
from ..characters.face import eyes, mouth
from ..interface.relief import relief
from ..interface.treasure import coin, gem, token
from ..kit.palette import GOLD, GREEN, PINK, RED, STONE, THIN, WOOD, WOOL
from ..kit.shapes import cloud, cord, mass, oval, rounded, sparkle
from ..kit.svg import at, circle, path
from .paint import PAW


def _stack(x, y, count):
    slab = mass("M-8-2V1.5A8 3.4 0 0 0 8 1.5V-2Z", GOLD, depth=2, line=THIN)
    top = path(oval(8, 3.4, y=-2), GOLD.light, **THIN)
    return "".join(at(x + 0.7 * (-1) ** level, y - 4 * level, slab, top) for level in range(count))


def coin_pile():
    return _stack(-1, 5, 5) + _stack(-9, 11, 3) + at(8, 7, coin(), scale=0.52) + sparkle(12, -10)


def bag():
    sack = "M-5-8C-15-3-18 8-14 13Q-11 17 0 17T14 13C18 8 15-3 5-8Z"
    neck = "M-5-7L-10-15Q-6-18-3-15Q0-19 3-15Q7-18 10-15L5-7Z"
    return (mass(neck, WOOD, depth=2) + mass(sack, WOOD) + cord("M-6-7.5Q0-6 6-7.5", RED.base, 2)
            + at(0, 5.5, coin(), scale=0.43))


def miss():
    """A glum puff of dust."""
    return mass(cloud(14, 11, 8), STONE) + eyes("crossed", 0, -2, 11, 1.1) + mouth("frown", 0, 3, 1.3)


def _chip(sign):
    return mass(oval(14.5, 14.5), GREEN, circle(0, -0.5, 10.6, GREEN.shadow), depth=2.2) + sign


def slot_chance():
    return _chip(relief("M-4.5-6H5Q0-1-1 6", WOOL, 3.4, solid=False, line=0.9))


def capsule_chance():
    arrow = relief("M5.5 3A6 6 0 1 1 3-5.5M5-8L5.5-3L.8-2.6", WOOL, 2.8, solid=False, line=0.9)
    return _chip(arrow)


def dart():
    """It points right, the way it is thrown."""
    flights = mass("M-6 0L-12-8H-19L-15 0L-19 8H-12Z", GREEN, depth=2)
    return at(0, 0, cord("M8 0H19", STONE.light, 1.2), flights, cord("M-14 0H0", WOOL.base, 1.8),
              mass(rounded(15, 7.5, 3.7, x=3), RED, depth=2), turn=-42, scale=0.95)


def paw():
    fur = "M-8 15V10C-17 5-17-6-11-8Q-10-15-3-14Q0-15 3-14Q10-15 11-8C17-6 17 5 8 10V15Z"
    cuff = mass(rounded(21, 6, 2.5, y=14), GREEN, depth=1.6)
    return mass(fur, WOOL) + at(0, -2, path(PAW, PINK.shadow), scale=0.88) + cuff


def extra(chance):
    """`chance` as a prize."""
    return at(-2, 1, chance, scale=1.08) + at(11, -11, relief("M-4 0H4M0-4V4", GOLD, 3.6, solid=False))


def small_bomb():
    return at(0, -1, bomb(), scale=0.7)


# These stand in a row, 32 points apart.
CHANCES = tuple(at(0, 0, icon(), scale=0.92) for icon in (slot_chance, capsule_chance, dart, paw))
COIN, TOKEN, GEM = (at(0, 0, treasure(), scale=0.84) for treasure in (coin, token, gem))
SURPRISE = relief("M-5-5C-5-12 6-12 5.5-5C5-1 0-1.5 0 3M0 9v.1", WOOL, 3.8, solid=False, line=1.1)

ROWS = (COIN, coin_pile(), bag(), TOKEN, extra(slot_chance()), GEM, small_bomb(), miss())  # Of reels and boards.
CAPSULE_ROWS = (bag(), TOKEN, extra(capsule_chance()), GEM, small_bomb(), miss())
