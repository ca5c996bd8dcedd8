"""The maker's own pictures: the credits, and the home button and label that go with its promotions."""

from ..characters.pose import LEAP, SLEEP, WALK, View
from ..characters.sheep import BLUE_BREED, PINK_BREED, PLAIN, YELLOW, sheep
from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, WOOL
from ..kit.shapes import sparkle
from ..kit.sheet import Grid, Picture
from ..kit.svg import at
from . import pictograms as sign
from .lettering import small_print, word
from .relief import disc

COMMON = "_imgCommon/cmmsh"
_RAINBOW = (RED, ORANGE, GOLD, GREEN, TEAL, BLUE, VIOLET, PINK)
_BORROWED = ("Typefaces", "Quicksand, Dosis, Noto Sans CJK"), ("Instruments", "MuseScore General")


def maker(height):
    return word("Quendral", *_RAINBOW, height=height)


def _curtain_call():
    return "".join((
        at(-105, 2, sheep(PINK_BREED, View.SIDE, WALK[0]), scale=1.0),
        at(-40, -3, sheep(PLAIN, View.SIDE, LEAP), scale=1.2),
        at(40, -3, sheep(YELLOW, View.SIDE, LEAP), scale=(-1.2, 1.2)),
        at(105, 2, sheep(BLUE_BREED, View.SIDE, SLEEP[0]), scale=(-1.0, 1.0)),
        at(0, -27, sign.heart(RED), scale=0.6),
    ))


def _credits():
    """The bottom 20 points stay clear for the version number."""
    borrowed = (at(0, 60 + 33 * row, small_print(role, GOLD.light, 7.5), at(0, 14, small_print(names, WHITE, 8.5)))
                for row, (role, names) in enumerate(_BORROWED))
    return "".join((
        at(0, -123, small_print("Game, art and music by", GOLD.light, 9)), at(0, -87, maker(30)),
        sparkle(-138, -100, 6, GOLD.light), sparkle(140, -76, 5, GOLD.light), at(0, -22, _curtain_call()),
        at(0, 30, word("Thank you for playing!", WOOL, height=13, halo=None)), *borrowed))


def _sheet():
    home = at(0, -14, disc(64, ORANGE, at(0, 0, sign.home(WOOL), scale=1.35)), scale=1.35) + at(0, 37, maker(14.5))
    label = word("More games!", GOLD, height=20, width=200)
    return Grid(320, 272).cell(1, _credits()) + Grid(128, 128).cell(4, home) + Grid(256, 64).cell(11, label)


PICTURES = [Picture(f"{COMMON}_crd", _sheet)]
