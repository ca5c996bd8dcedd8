"""The sheets of what rides on another actor."""

from ..kit.sheet import Grid
from . import carrier, rider, rocket
from .sheets import LARGE, play_sheet, strip

_FIRST_CARRIER, _FIRST_CRATE = 25, 59


def _rabbits():
    return (strip(Grid(42, 84), 1, rider.frames())
            + strip(Grid(64, 128), _FIRST_CARRIER, map(carrier.carrier, (False, True)))
            + strip(LARGE, _FIRST_CRATE, carrier.crates()))


PICTURES = [play_sheet("_chradd1", _rabbits), play_sheet("_chradd2", lambda: strip(Grid(84, 42), 1, rocket.frames()))]
