"""The climbing game's lettered titles: its logo, the leaderboard's heading, the four mode buttons and the board tabs.

Frames: 512 by 128, 1 the logo; 512 by 64, 3 the leaderboard; 256 by 64, 13 to 16 the modes; 128 by 64, 21 to 24
the tabs of the four boards.
"""

from ..characters.monkey import FARMER, Gesture, monkey
from ..interface.lettering import word
from ..interface.relief import key, relief
from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, TEAL, VIOLET, WHITE, WOOL
from ..kit.shapes import mass, oval, rounded, star
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, path, stroke
from .tiles import climbable
from .materials import MOSS

_BANNER, _HEADING, _MODE, _TAB = Grid(512, 128), Grid(512, 64), Grid(256, 64), Grid(128, 64)


def stopwatch(tone):
    return (relief(oval(9, 9, 0, 2), tone, 2.6) + path("M0 2V-3M0 2L4 4", **stroke(INK, 1.8))
            + relief("M-3-10H3", tone, 2.4))


def bolt(tone):
    return relief("M2-11L-7 2H-1L-3 11L7-2H1Z", tone, 2.2, solid=True)


def leaf(tone):
    return relief("M0 10C-10 4-10-6 0-11C10-6 10 4 0 10Z", tone, 2.2, solid=True) + path("M0 8V-8", **stroke(INK, 1))


def baton(tone):
    return at(0, 0, relief(rounded(7, 20, 3.5), tone, 2, solid=True), turn=40) + relief("M6-10L10-6", tone, 2)


# Name, colour of the button, its pictogram.
MODES = (("Classic", BLUE, stopwatch), ("Arcade", ORANGE, bolt), ("Zen", GREEN, leaf), ("Relay", VIOLET, baton))


def _mode_button(name, tone, sign):
    return key(256, 64, tone, at(-88, 0, sign(WOOL), scale=1.3), at(14, 2, word(name, WOOL, height=24, width=160,
                                                                                    halo=INK)))


def _tab(name, tone, sign):
    return key(128, 64, tone, at(-40, 0, sign(WOOL)), at(12, 1, word(name, WOOL, height=15, width=78, halo=INK)))


def _logo():
    climber = at(0, 0, monkey(FARMER, Gesture((-17, -16), (15, 4), eyes="happy", mouth="laugh", lean=-5)), scale=1.55)
    block = at(0, 0, climbable(MOSS, 1), scale=0.9)
    title = word("Kadrip", GOLD, ORANGE, height=34, width=260) 
    subtitle = word("Pascet", GREEN, TEAL, height=26, width=200)
    return (at(-190, 8, block, at(0, -20, climber)) + at(40, -22, title) + at(60, 30, subtitle)
            + at(190, -30, mass(star(12, 5), GOLD, depth=1.5)) + at(-120, -44, mass(star(8, 3.5), PINK, depth=1)))


def _sheet():
    return (_BANNER.cell(1, _logo()) + _HEADING.cell(3, word("Leaderboard", ORANGE, GOLD, height=27))
            + _MODE.cells({13 + index: _mode_button(*mode) for index, mode in enumerate(MODES)})
            + _TAB.cells({21 + index: _tab(*mode) for index, mode in enumerate(MODES)}))


PICTURES = [Picture("_imgKfar/KfarshUI_ttl", _sheet)]
