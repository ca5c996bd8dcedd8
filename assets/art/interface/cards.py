"""The cards on which a mode, a theme and a level are chosen. A card is a face laid over a back."""

from ..characters.pose import SLEEP, View
from ..characters.sheep import PLAIN, sheep
from ..kit.palette import INK, VIOLET, WHITE, WOOL, Tone
from ..kit.shapes import ground_shadow, mass, rounded, sparkle
from ..kit.svg import at, clipped, linear, path, stroke
from . import pictograms as sign
from . import scenery
from .frames import sunburst
from .lettering import word

_WINDOW = rounded(106, 104, 14, y=-2)
_HORIZON = 10
_FOG = Tone("#b9b0cf", "#968cb3", "#776d98")


def back():
    return path(rounded(118, 116, 20, y=4), INK, fill_opacity=0.35) + mass(
        rounded(118, 119, 20, y=-0.5), WOOL, depth=4, line=stroke(INK, 2.2))


def _face(*content):
    return clipped(_WINDOW, *content) + path(_WINDOW, **stroke(INK, 1.8))


def _burst(tone):
    return path(_WINDOW, linear(tone.light, tone.base)) + sunburst(WHITE, 90)


def mode_face(app):
    return (_face(at(0, _HORIZON, app.land.draw()), at(0, 11, app.vignette(), scale=0.94))
            + at(0, -42, word(app.name, app.tone, height=16, width=100, slant=app.slant)))


def _outdoors(land, *props):
    return _face(at(0, _HORIZON - 4, land.draw()), *props)


def theme_face(land, world, pose):
    """The sky stays empty for a level's stars, and the lower corners for its price and number."""
    return _outdoors(land, ground_shadow(-29, 18, 19, 4), at(-29, -3, world.tree, scale=0.6),
                     ground_shadow(28, 18, 22, 4), at(28, -2, world.house, scale=0.56),
                     at(0, 24, sheep(PLAIN, View.SIDE, pose), scale=0.8))


def random_face():
    return _face(_burst(VIOLET), at(0, -2, sign.dice(WOOL), scale=1.15), sparkle(-35, -35, 7), sparkle(36, 30, 5.5))


def locked_face():
    """Something that is still to come. A padlock is laid below its centre."""
    return _face(_burst(_FOG), at(0, -25, word("?", WOOL, height=27, halo=None)),
                 sparkle(-33, -28, 6), sparkle(34, -12, 4.5))


def dreaming_face():
    """A theme that is still to come."""
    return _outdoors(scenery.NIGHT, at(-2, -14, sheep(PLAIN, View.SIDE, SLEEP[0]), scale=1.15))
