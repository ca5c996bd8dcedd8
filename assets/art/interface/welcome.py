"""The picture behind the language choice, which is the first thing that a player sees. It holds no words."""

from ..characters.pose import EAT, LEAP, WALK, View
from ..characters.sheep import BLUE_BREED, PINK_BREED, PLAIN, sheep
from ..kit.shapes import rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped
from .credits import COMMON
from .scenery import MEADOW

_WIDTH, _HEIGHT = 512, 288


def _flock():
    """They leave the middle 110 points to the buttons, and stay within the 350 that the narrowest screen shows."""
    return "".join((
        at(146, 42, sheep(BLUE_BREED, View.SIDE, EAT[0]), scale=(-0.85, 0.85)),
        at(-118, 52, sheep(PLAIN, View.SIDE, LEAP), scale=1.6),
        at(104, 72, sheep(PINK_BREED, View.SIDE, WALK[0]), scale=(-1.25, 1.25))))


def _sheet():
    meadow = clipped(rounded(_WIDTH, _HEIGHT, 0), at(0, 24, MEADOW.draw(), scale=1.7), _flock())
    return Grid(_WIDTH, _HEIGHT).cell(1, meadow)


PICTURES = [Picture(f"{COMMON}_lng", _sheet)]
