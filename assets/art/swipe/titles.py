"""The sword-swipe game's lettered logo, for its menu. Frame 1, 512 by 128."""

from ..kit.palette import GOLD, ORANGE, RED, PINK
from ..kit.sheet import Grid, Picture
from ..kit.svg import at
from ..interface.lettering import word
from .sword import sword

_BANNER = Grid(512, 128)


def _logo():
    blade = at(-196, 4, sword(), turn=-28, scale=1.05)
    title = word("Kadrip", GOLD, ORANGE, height=40, width=300)
    subtitle = word("Vemmo", RED, PINK, height=30, width=220)
    return blade + at(30, -22, title) + at(44, 32, subtitle) + at(196, 4, sword(), turn=28, scale=1.05, )


PICTURES = [Picture("_imgKbis/KbisshUI_ttl", lambda: _BANNER.cell(1, _logo()))]
