"""The maker's name, pressed into the ground: a woolly Q two tiles tall, and the rest along the lower row."""

from ..interface.lettering import small_print
from ..kit.palette import WHITE, mix
from ..kit.shapes import cloud
from ..kit.svg import at, ellipse, group, path
from .motifs import line, spread

_OPACITY = 0.45  # Actors walk over it.


def logo(ground):
    """The origin is the centre of the top left tile."""
    dark, light = mix(ground.plain, ground.shade, 0.6), mix(ground.plain, WHITE, 0.9)
    return group(at(0.8, 2.2, _name(dark, dark)), _name(light, dark), opacity=_OPACITY)


def _name(colour, face):
    return at(26, 24, _initial(colour, face)) + at(155, 41.5, small_print("uendral", colour, 30, outline=None))


def _initial(wool, face):
    head = ellipse(0, 1, 14, 15, face) + spread(ellipse(0, 0, 7, 3.6, face), (-15, -3, 1, -20), (15, -3, 1, 20))
    eyes = spread(ellipse(0, 0, 2.2, 3, wool), (-6, 1), (6, 1))
    mouth = line("M-3.5 8q1.75 3 3.5 0q1.75 3 3.5 0", wool, 1.5)
    forelock = at(0, -13, path(cloud(9, 4, 7), wool))
    return path(cloud(29, 29, 12), wool) + line("M14 16Q21 31 31 30", wool, 9) + head + eyes + mouth + forelock
