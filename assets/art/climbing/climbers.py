"""The four climbers, the monkeys of the family, on one sheet of 80-point cells.

Climber c owns frames 6(c - 1) + 1 to + 6: a portrait for the menu's selector, three climbing poses, the fall and the
cheer of a good result. The last 32-point column holds the confetti of a new record.
"""

from ..characters.monkey import FARMER, GUARD, RINGER, SAPPER, Gesture, head, monkey
from ..kit.palette import GOLD, INK, PINK, RED, TEAL
from ..kit.shapes import rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, path, stroke

CELL = Grid(80, 80)
CONFETTI = Grid(32, 32)
CLIMBERS = (FARMER, RINGER, SAPPER, GUARD)

# Reaching up with one hand, then the other, then hauling up with both.
_CLIMB = (Gesture((-17, -16), (14, 6), lean=-6, hop=2),
          Gesture((-13, 6), (18, -17), lean=6, hop=3),
          Gesture((-15, -12), (15, -12), eyes="squeezed", mouth="grit", hop=5))
_FALL = Gesture((-21, -15), (22, -12), eyes="wide", mouth="gasp", lean=-12, hop=6,
                streaks="M-22-24V-33M-12-26V-37M14-27V-38M24-24V-32")
_CHEER = Gesture((-20, -17), (20, -17), eyes="happy", mouth="laugh", hop=4)


def _portrait(who):
    return at(0, 5, head(who, "happy", "laugh"), scale=1.75)


def _climber(who):
    poses = (at(0, 2, monkey(who, gesture, shadow=False), scale=1.22) for gesture in _CLIMB)
    fall = at(0, 0, monkey(who, _FALL, shadow=False), scale=1.22, turn=-8)
    cheer = at(0, 0, monkey(who, _CHEER), scale=1.22)
    return (_portrait(who), *poses, fall, cheer)


def _confetti():
    pieces = (at(0, 0, path(rounded(8, 16, 2), colour, **stroke(INK, 1)), turn=turn)
              for colour, turn in ((RED.base, 20), (GOLD.base, -35), (TEAL.base, 60), (PINK.base, -10)))
    return CONFETTI.cells({row * CONFETTI.sheet // CONFETTI.width: piece for row, piece in enumerate(pieces, 1)})


def _sheet():
    cells = {}
    for number, who in enumerate(CLIMBERS):
        cells.update(dict(enumerate(_climber(who), 6 * number + 1)))
    return CELL.cells(cells) + _confetti()


PICTURES = [Picture("_imgKfar/KfarshGP_chr", _sheet)]
