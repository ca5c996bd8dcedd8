"""What prizes come in: capsules, balloons and boards."""

from ..characters import bunny, sheep
from ..characters.bomb import fuse
from ..characters.face import eyes, mouth
from ..interface.treasure import clover
from ..kit.palette import GOLD, INK, LINE, ORANGE, PINK, STONE, THIN, WHITE, WOOD, mix
from ..kit.shapes import blush, mass, oval, polygon, rounded, star
from ..kit.svg import at, circle, clipped, path, rect, stroke
from . import prizes
from .paint import CANVAS, CONTENT_TONES, GLASS, HOLLOW, PAW, gleam

BOARD_TONES = (WOOD, *(CONTENT_TONES[index] for index in (0, 1, 3, 4, 5)))
_BALLOON = "M0-19.5C9-19.5 14.5-14 14.5-7C14.5 1 6 10 0 11.5C-6 10-14.5 1-14.5-7C-14.5-14-9-19.5 0-19.5Z"
_STAR = ("M0-19Q3-19 6-12Q17-12 18-8Q18-5 11 0Q14 11 11 12Q8 13 0 8"
         "Q-8 13-11 12Q-14 11-11 0Q-18-5-18-8Q-17-12-6-12Q-3-19 0-19Z")
_HEART = "M0 12C-26-3-17-19-8-18Q-2-17.5 0-12Q2-17.5 8-18C17-19 26-3 0 12Z"
_CRACKS = ("M4-19L1-12L6-8L2-2M6-8L11-9", "M2-2L-5 1L-8-3L-18 1M-5 1L-4 8L-9 12",
           "M2-2L8 4L14 2L19 7M8 4L5 11L9 19M-4 8L5 11M-8-3L-11-11L-16-14")
_SPLINTERS = ((-17, -16), (-8, -13), (-4, -18), (3, -14), (15, -17), (13, -8), (18, -3), (14, 3), (17, 15), (7, 13),
              (2, 18), (-4, 14), (-15, 17), (-13, 7), (-18, 2), (-13, -4))


def _signs(coins, chance):
    return (coins, prizes.TOKEN, chance, prizes.GEM, at(0, 0, prizes.SURPRISE, scale=1.4), prizes.small_bomb())


def _capsule(tone, sign):
    ball = oval(17, 17)
    dome = path(ball, mix(GLASS, tone.light, 0.45)) + at(0, -4.5, sign, scale=0.6)
    cup = mass("M-18 3Q0 8 18 3V6A18 13 0 0 1-18 6Z", tone, depth=4, line=THIN)
    rim = path("M-16 6.5Q0 11 16 6.5", **stroke(tone.light, 1.4))
    return clipped(ball, dome, cup, rim) + path(ball, **LINE) + gleam(-10, -9, 0.8)


def capsules():
    signs = _signs(prizes.bag(), prizes.capsule_chance())
    return [_capsule(tone, sign) for tone, sign in zip(CONTENT_TONES, signs, strict=True)]


def opened(prize):
    """A prize on a rosette, which hides the capsule that stays under it."""
    rosette = path(star(20.2, 18.2, 14), CANVAS.base, **THIN) + circle(0, 0, 15.5, GOLD.light)
    return rosette + at(0, 0, prize, scale=0.86)


def _string(tone):
    return (path("M0 13q-3 2.5 0 4t-1 3", **stroke(INK, 2.2)) + path("M0 13q-3 2.5 0 4t-1 3", **stroke(WHITE, 0.9))
            + path("M0 9L3 14.5H-3Z", tone.shadow, **THIN))


def _balloon(tone, sign):
    shine = path("M-11-7Q-11-14-4-16", **stroke(WHITE, 2.6), opacity=0.9)
    return _string(tone) + mass(_BALLOON, tone, shine, depth=5) + at(1, -5, sign)


def _smiling(outline, tone, y):
    face = eyes("open", 0, y, 9, 0.8) + mouth("smile", 0, y + 2.5) + blush(-7.5, y + 3) + blush(7.5, y + 3)
    return _string(tone) + mass(outline, tone) + face + gleam(-8, y - 5, 0.6)


def balloons():
    """The six plain kinds, then the four fancy ones. With a whole coin on it, a golden one would pass for a coin."""
    emblem = at(0, 0, clover(GOLD.shadow), scale=1.3)
    signs = [at(0, 0, sign, scale=0.5) for sign in _signs(emblem, prizes.dart())]
    return [*(_balloon(tone, sign) for tone, sign in zip(CONTENT_TONES, signs, strict=True)),
            _smiling(_HEART, PINK, -6), _smiling(_STAR, ORANGE, -5),
            _string(PINK) + at(0, -1, sheep.head(sheep.BLUE_BREED), scale=0.95),
            _string(STONE) + at(0, 2, bunny.head(), scale=0.86)]


def _board(tone, sign):
    grain = path("M-20-7H20M-20 6H20", **stroke(tone.shadow, 0.9), opacity=0.55)
    nails = "".join(circle(x, y, 1.3, tone.shadow) for x in (-14, 14) for y in (-14, 12))
    return mass(rounded(39, 39, 5), tone, grain, nails) + sign


def boards():
    """Each bears a paw print; the last, which mostly hides a bomb, has a fuse on it."""
    def paw_print(tone):
        return at(0, 0.2, path(PAW, tone.shadow), scale=1.05) + at(0, -1.2, path(PAW, CANVAS.light), scale=1.05)

    *plain, mined = BOARD_TONES
    return [*(_board(tone, paw_print(tone)) for tone in plain),
            _board(mined, at(0, 4, paw_print(mined), scale=0.85) + at(3, -6, fuse(), scale=1.15))]


def cracks():
    """Three stages, each holding the one before."""
    stages = ("".join(_CRACKS[:count]) for count in (1, 2, 3))
    return [at(0.7, 0.9, path(stage, **stroke(WHITE, 1.8), opacity=0.6)) + path(stage, **stroke(INK, 1.8))
            for stage in stages]


def wrecks():
    """A splintered hole, as left in a board or in the window of a reel."""
    hole = polygon(_SPLINTERS)
    depth = clipped(hole, rect(-21, -21, 42, 42, HOLLOW), at(1, 4, path(hole, mix(HOLLOW, STONE.shadow, 0.4))))
    return [at(0, 0, depth, path(hole, **stroke(INK, 3.4)), path(hole, **stroke(CANVAS.shadow, 1.3)), scale=mirror)
            for mirror in ((1, 1), (-1, 1), (0.96, 1.03))]
