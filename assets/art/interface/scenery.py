"""Landscapes seen from the side, as backdrops. They have no outlines, so that whoever stands in them stands out.

A landscape has its horizon on y = 0 and reaches `REACH` in every direction; its best part is the middle 110 points.
"""

from dataclasses import dataclass
from typing import Callable

from ..kit.palette import GOLD, PINK, WHITE, mix
from ..kit.shapes import cloud, oval, rounded, sparkle
from ..kit.svg import at, circle, clipped, glow, linear, path, rect, stroke

REACH = 260
_SKY_DEPTH = 80  # The sky's gradient spans this much; above it the colour is even.
_STRIDE = 104  # The skyline repeats at this distance.


@dataclass(frozen=True)
class Land:
    zenith: str
    haze: str
    far: str
    near: str
    ground: str
    heavens: Callable
    skyline: Callable
    litter: Callable  # One small thing lying on the ground.

    def draw(self):
        repeats = range(-2 * _STRIDE, 2 * _STRIDE + 1, _STRIDE)
        swell = f"M{-REACH} 2" + f"q{_STRIDE / 2} -9 {_STRIDE} 0t{_STRIDE} 0" * 3 + f"V{REACH}H{-REACH}Z"
        return "".join((
            rect(-REACH, -REACH, 2 * REACH, REACH, self.zenith),
            rect(-REACH, -_SKY_DEPTH, 2 * REACH, _SKY_DEPTH + 12, linear(self.zenith, self.haze)), self.heavens(),
            *(at(x, 0, self.skyline(self), scale=(1, 1 - 0.18 * (index % 2))) for index, x in enumerate(repeats)),
            path(swell, mix(self.ground, WHITE, 0.3)), at(0, 2.5, path(swell, self.ground)),
            *(at(x, y, self.litter(self, index)) for index, (x, y) in enumerate(_scatter()))))


def _scatter():
    return [(index * 67 % 300 - 150, 13 + index * 23 % 62) for index in range(34)]


def _clouds():
    def puff(x, y, size):
        return at(x, y, clipped(rounded(60, 24, 0, y=-8), path(cloud(15, 6.5, 7, 0.3), WHITE)), scale=size)

    return "".join(puff(*place) for place in ((-36, -46, 0.9), (44, -30, 0.6), (-104, -62, 1.2), (108, -58, 1.1),
                                              (8, -84, 0.8), (-160, -38, 0.8), (168, -36, 0.9)))


def _sun():
    return circle(32, -48, 26, glow("#fffbd6", 0.8, core=0.3)) + circle(32, -48, 10, "#fff6b0")


def _day():
    return _sun() + _clouds()


def _night():
    stars = (sparkle(x, -10 - y * 1.3, 1.5 + index % 3, GOLD.light) for index, (x, y) in enumerate(_scatter()))
    moon = circle(30, -44, 34, glow("#fff6c8", 0.5, core=0.3)) + circle(30, -44, 16, "#fff6c8")
    return "".join(stars) + moon + path(oval(3.5, 3, 24, -48) + oval(2.4, 2.2, 36, -39), "#efdfb0")


def _hills(land):
    copse = "".join(at(x, y, path(cloud(size, size, 7), mix(land.near, land.zenith, 0.08)))
                    for x, y, size in ((-42, -19, 5), (-33, -21, 6.5)))
    return path(oval(52, 28, -22, 8), land.far) + copse + path(oval(46, 21, 30, 8), land.near)


def _pyramids(land):
    def pyramid(x, size):
        return at(x, 9, path("M-30 0L0-36L30 0Z", land.far), path("M0-36L30 0H8Z", land.near), scale=size)

    return pyramid(-24, 1.05) + pyramid(18, 0.7) + path(oval(46, 13, 44, 7), land.far)


def _peaks(land):
    def peak(x, size):
        body = "M-34 0L-3-41Q0-44.5 3-41L34 0Z"
        cap = path("M-20-24l9 3l5-6l6 7l6-7l5 5l9-2V-50H-20Z", WHITE)
        return at(x, 9, path(body, land.far), clipped(body, cap, path("M0-46L36 0H10Z", land.near, fill_opacity=0.5)),
                  scale=size)

    return peak(24, 0.85) + peak(-22, 1.1)


def _confectionery(land):
    def tier(width, y, colour):
        body = rounded(width, 16, 3, y=y)
        drips = f"M{-width / 2} {y - 2}" + "q2 5 4 0t4 0" * (width // 8) + f"V{y - 9}h{-width}Z"
        return path(body, colour) + clipped(body, path(drips, "#fff7f0"))

    cake = tier(24, -27, land.near) + tier(40, -13, PINK.base) + tier(56, 1, land.far)
    swirl = path("M0 0a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6 6 0 0 1 12 0", **stroke(WHITE, 1.6))
    lollipop = path("M0 0V34", **stroke(WHITE, 2)) + circle(1, 0, 9.5, land.near) + swirl
    return at(-14, 0, cake) + at(27, -20, lollipop, turn=6) + at(44, -8, lollipop, turn=14, scale=0.65)


def _canopy(land):
    def palm(x, y, turn):
        fronds = (at(0, 0, path("M0 0Q12-10 23 3Q11-2 0 0Z", land.near), turn=angle, scale=(side, 1))
                  for side in (-1, 1) for angle in (-38 * side, -4 * side, 30 * side))
        return at(x, y, path("M0 0Q-4 24 0 52", **stroke(land.near, 3.4)), *fronds, turn=turn)

    return (at(-20, 0, path(cloud(36, 20, 12), land.far)) + palm(-38, -42, 5)
            + at(32, 4, path(cloud(30, 13, 11), land.near)))


def _tufts(land, index):
    if index % 4 == 0:
        return path(cloud(1.9, 1.9, 5), WHITE) + circle(0, 0, 1, GOLD.base)
    return path("M-2.5 0l-1-3M0 0v-4M2.5 0l1-3", **stroke(mix(land.ground, land.near, 0.8), 1.1))


def _ripples(land, _index):
    return path("M-6 0q3-2.4 6 0t6 0", **stroke(mix(land.ground, land.near, 0.4), 1.1))


def _sprinkles(_land, index):
    return at(0, 0, path("M-1.8 0h3.6", **stroke((WHITE, GOLD.light, "#9fe6df", PINK.shadow)[index % 4], 1.8)),
              turn=index * 50)


MEADOW = Land("#6cc4fa", "#d9f5ff", "#8fd8a6", "#62bd72", "#8fd16a", _day, _hills, _tufts)
DESERT = Land("#ffab7a", "#fff0bf", "#f2b56e", "#d98c62", "#f8d98c", _sun, _pyramids, _ripples)
SNOW = Land("#7fa4ee", "#dcecff", "#a9bdee", "#8394d6", "#f1f7ff", _clouds, _peaks, _ripples)
SWEETS = Land("#c5a6f7", "#ffe3f1", "#d3a08a", "#8fdcc8", "#ffbcd6", _clouds, _confectionery, _sprinkles)
NIGHT = Land("#35327a", "#8a68b8", "#4d5596", "#37507c", "#47808a", _night, _hills, _tufts)
JUNGLE = Land("#55d2e0", "#eafcc9", "#7fd9a0", "#3fae84", "#7ccb62", _day, _canopy, _tufts)
