"""The particles on the item sheet, which is cut for them into cells of 21 points."""

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, VIOLET, WHITE
from ..kit.shapes import cloud, mass, rounded, sparkle, star
from ..kit.sheet import Grid
from ..kit.svg import at, circle, glow, path, stroke
from .holders import BOARD_TONES
from .paint import PALE

_GRID = Grid(21, 21)
_COLUMNS = _GRID.sheet // _GRID.width


def _shine(tone):
    return [circle(0, 0, size, glow(tone.base, 0.7)) + sparkle(0, 0, size, tone.light) + sparkle(0, 0, size / 2)
            for size in (9.5, 7, 8.5, 6)]


def _confetti(*tones):
    scraps = (rounded(9, 5, 1), star(6, 3), "M-5 4L0-5L5 4Z", "M-7 1Q-4-6 0-2T7-3V1Q4 6 0 2T-7 5Z")
    return [at(0, 0, path(scrap, tone.base, **stroke(tone.light, 0.8)), turn=25) for scrap, tone in zip(scraps, tones)]


def _debris(tone):
    return [mass(shard, tone, depth=2, line=stroke(INK, 1))
            for shard in ("M-8-3L2-7L8-2L4 1L6 5L-5 6Z", "M-7 5L-2-8L2-3L7-4L3 7Z")]


def drawing():
    runs = {  # By the column and row of the first cell.
        (21, 3): _shine(GOLD),
        (21, 4): _shine(BLUE),
        (21, 7): _confetti(RED, GOLD, TEAL, VIOLET),
        (21, 8): _confetti(BLUE, PINK, ORANGE, GREEN),
        (21, 9): [mass(cloud(size, size * 0.8, 6, size), PALE, depth=1.6, line=None) for size in (7, 5, 6, 4)],
        (21, 10): [path(star(9, 4, tips), colour, **stroke(ORANGE.base, 1))
                   for tips, colour in ((4, WHITE), (5, GOLD.base), (6, GOLD.light), (5, WHITE))],
        **{(17 + 2 * (index % 4), 11 + index // 4): _debris(tone)
           for index, tone in enumerate((*BOARD_TONES, STONE, GREEN))},
    }
    return "".join(_GRID.cell((row - 1) * _COLUMNS + column + offset, particle)
                   for (column, row), run in runs.items() for offset, particle in enumerate(run))
