"""The maker's name, pressed into the ground: a woolly Q two tiles tall, and the rest along the lower row."""

from ..interface.lettering import small_print
from ..kit.palette import WHITE, mix
from ..kit.shapes import cloud
from ..kit.svg import at, ellipse, group, path
from .motifs import line

_OPACITY = 0.3  # Actors walk over it.


def logo(ground):
    """The origin is the centre of the top left tile."""
    dark, light = mix(ground.plain, ground.shade, 0.6), mix(ground.plain, WHITE, 0.9)
    return group(at(0.8, 2.2, _name(dark, dark)), _name(light, dark), opacity=_OPACITY + 0.15)


def _name(colour, face):
    return at(22, 22, _initial(colour, face)) + at(158, 41, small_print("uendral", colour, 27, outline=None), skew=0)


def _initial(wool, face):
    head = (ellipse(0, 1, 14, 15, face) + at(-15, -3, ellipse(0, 0, 7, 3.6, face), turn=-20)
            + at(15, -3, ellipse(0, 0, 7, 3.6, face), turn=20))
    features = (ellipse(-6, 1, 2.2, 3, wool) + ellipse(6, 1, 2.2, 3, wool) + line("M-3.5 8q1.75 3 3.5 0q1.75 3 3.5 0", wool, 1.5)
                + at(0, -13, path(cloud(9, 4, 7), wool)))
    return path(cloud(29, 29, 12), wool) + line("M14 18Q24 34 35 32", wool, 9) + head + features
