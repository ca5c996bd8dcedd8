"""Frames and neon. All are drawn pale, for the game to tint; an ink edge keeps them clear against any sky."""

import math

from levels.arcade.tiles import FRAME_JOINS

from ..interface.pictograms import HEART
from ..kit.palette import INK, THIN, WHITE
from ..kit.shapes import cloud, mass, oval, rounded, sparkle, star
from ..kit.svg import at, circle, glow, path, stroke
from .paint import PALE

_DIM = "#a39eb4"
_BEND = 10  # The radius of a frame's corner.


def _course(join):
    """The middle line of a frame's tile, from beyond one edge to beyond another."""
    (from_x, from_y), (to_x, to_y) = sorted(join)
    return (f"M{42 * from_x} {42 * from_y}L{_BEND * from_x} {_BEND * from_y}"
            f"Q0 0 {_BEND * to_x} {_BEND * to_y}L{42 * to_x} {42 * to_y}")


def _studs(join, stud):
    """Three of `stud` along a frame's tile, evenly spaced from tile to tile."""
    middle = [sum(parts) * _BEND / 4 for parts in zip(*join)]
    return at(*middle, stud) + "".join(at(14 * x, 14 * y, stud) for x, y in sorted(join))


def _coats(outline, *coats):
    return "".join(path(outline, **stroke(colour, width)) for colour, width in coats)


def _tube(outline, width=3.4):
    halo = "".join(path(outline, **stroke(WHITE, width + spread), opacity=0.13) for spread in (12, 7))
    return halo + _coats(outline, (INK, width + 2), (PALE.shadow, width), (WHITE, width * 0.6))


def _lit(outline, radius):
    return circle(0, 0, radius, glow(WHITE, 0.65, core=0.35)) + path(outline, WHITE, **stroke(INK, 0.9))


def borders():
    def moulding(join):
        return _coats(_course(join), (INK, 16), (PALE.shadow, 13), (WHITE, 8))

    studs = ("", circle(0, 0, 2.6, PALE.shadow, **stroke(INK, 0.8)), path(star(5, 3.4, 2), _DIM))
    return [[moulding(join) + _studs(join, stud) for join in FRAME_JOINS] for stud in studs]


def neon_borders():
    styles = (lambda join: _tube(_course(join), 7),
              lambda join: _coats(_course(join), (INK, 14), (_DIM, 11.5)) + _studs(join, _lit(oval(3.8, 3.8), 7)),
              lambda join: _tube(_course(join), 11) + _coats(_course(join), (_DIM, 2.6)),
              lambda join: _tube(_course(join), 2) + _studs(join, _lit(star(6.2, 3.2), 7)))
    return [[style(join) for join in FRAME_JOINS] for style in styles]


def festoons():
    """Lamps on a wire that sags from the top corners of the cell."""
    shades = (oval(5.6, 5.6), "M0-6C8 0 5 8 0 8S-8 0 0-6Z", star(8, 4.2), rounded(11, 13, 4.4))
    wire = path("M-21-18Q0-6 21-18", **stroke(INK, 1.3))
    return [wire + "".join(at(x, -4, path("M0-9V-3", **stroke(INK, 3)), _lit(shade, 10.5)) for x in (-10.5, 10.5))
            for shade in shades]


def floats():
    """Shapes of light that hang in the air."""
    shapes = (star(13, 6.5), HEART, "M3-12A12 12 0 1 0 12 4A10 10 0 0 1 3-12Z", star(13, 5, 4))
    return [path(shape, WHITE, fill_opacity=0.45) + _tube(shape, 2.8) for shape in shapes]


def tinies():
    places = ((-10, -9, 1.0), (10, -2, 0.7), (-3, 11, 0.8))
    rays = "".join(at(0, 0, path("M0-7V-14", **stroke(WHITE, 1.8)), circle(0, -18, 1.2, WHITE), turn=turn)
                   for turn in range(0, 360, 36))
    sparks = (circle(0, 0, 2.4, WHITE), sparkle(0, 0, 6), path(star(4.6, 2.2), WHITE))
    return [*("".join(at(x, y, circle(0, 0, 9, glow(WHITE, 0.5)), spark, scale=size) for x, y, size in places)
              for spark in sparks), circle(0, 0, 18, glow(WHITE, 0.4)) + rays]


def trees():
    """Each is two cells by two: a tree of lamps, a neon fir and a lamp post."""
    trunk = mass("M-4 0H4L6 43H-6Z", PALE._replace(light=_DIM, base=_DIM, shadow=_DIM), line=THIN)
    crown = PALE._replace(light=PALE.shadow, base="#b8b3c7", shadow=_DIM)
    bulb = _lit(oval(2.8, 2.8), 7)
    spiral = "".join(at(7.2 * math.sqrt(index) * math.cos(index * 2.4), 6.2 * math.sqrt(index) * math.sin(index * 2.4),
                        bulb) for index in range(12))
    fir = "M0-33L14-12H7L22 8H13L29 28H-29L-13 8H-22L-7-12H-14Z"
    globes = "".join(at(x, y, _lit(oval(8, 8), 17)) for x, y in ((-22, -12), (0, -24), (22, -12)))
    return [trunk + at(0, -9, mass(cloud(28, 24, 10), crown, depth=5), spiral),
            trunk + path(fir, _DIM) + _tube(fir) + "".join(at(x, y, bulb) for x, y in ((0, -13), (-6, 3), (8, 18))),
            _coats("M0 42V-18M-22-6Q-20 12 0 6Q20 12 22-6M-6 41H6", (INK, 6), (PALE.shadow, 3.6)) + globes]
