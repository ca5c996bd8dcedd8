"""The stars of a harvest level, each turning in four frames: a whole star, a shard worth a fifth of one, and a piece
worth a twentieth.
"""

from ..kit.palette import GOLD, INK, Tone, mix
from ..kit.shapes import ground_shadow, mass, sparkle, star
from ..kit.svg import at, path
from .sheets import CELL, play_sheet

_TURN = (1, 0.55, 0.16, -0.55)  # How wide the star shows in each frame as it spins about its upright.
_ROCK = (1, 0.8, 0.6, -0.8)  # A shard and a piece only rock, so that they never show as a mere sliver.
_SHARD = "M1-15L10-3L4 12L-9 5Z"  # A point broken off a star.
SPARK = Tone("#fff8d2", "#ffe06a", "#f0a23a")  # Paler than the whole star's gold, and bright on every ground.
LILAC = Tone("#f6ecff", "#cfa8ff", "#9a6fe0")  # Of a piece: a rose one would vanish on the land of sweets.


def _spinning(outline, tone, width, size, twinkle):
    face = mass(outline, tone, path(star(size * 0.45, size * 0.2), mix(tone.light, "#ffffff", 0.6), opacity=0.8)
                if width > 0.3 else "", depth=2.2)
    edge = path(outline, tone.shadow, stroke=INK, stroke_width=3) if abs(width) < 0.3 else ""
    return (ground_shadow(0, 17, 8 * max(abs(width), 0.4), 2)
            + at(0, -2, edge or face, scale=(max(abs(width), 0.16), 1)) + twinkle)


def _frames(outline, tone, size, twinkles, turn=_TURN):
    return [_spinning(outline, tone, width, size, sparkle(*twinkle)) for width, twinkle in zip(turn, twinkles)]


def _draw():
    perfect = _frames(star(15, 7), GOLD, 15, ((-12, -12, 3.5), (12, -9, 2.5), (11, 10, 3), (-12, 8, 2.5)))
    shard = _frames(_SHARD, SPARK, 13, ((-11, -11, 2.8), (10, -10, 3.2), (11, 10, 2.4), (-10, 9, 3)), _ROCK)
    piece = [at(0, 3, frame, scale=0.85) for frame in
             _frames(star(10, 5), LILAC, 10, ((-9, -10, 2.2), (9, -8, 2.6), (8, 7, 2), (-8, 8, 2.4)), _ROCK)]
    return CELL.cells(dict(enumerate((*perfect, *shard, *piece), 1)))


PICTURES = [play_sheet("_Tbak_itm2", _draw)]
