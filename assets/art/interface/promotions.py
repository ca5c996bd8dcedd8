"""The creatives with which the apps advertise each other, and the posters that go with a shared score."""

from functools import partial

from ..kit.palette import INK, ORANGE, WHITE, WOOL
from ..kit.shapes import mass, rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped, linear, path, stroke
from . import pictograms as sign
from .apps import DADOR, DREVNO, GRAZE, HUNT, LAND, LURRAK, MODES, PASCET, PUNCH
from .credits import COMMON, maker
from .icons import spotlight
from .lettering import word
from .relief import disc, key

_SHEET = 256
_PROMOTED = (LURRAK, DREVNO, PASCET, LAND, HUNT, GRAZE, DADOR, PUNCH)  # In the order of their creative numbers.
_FIRST_SLIDE = 13
_POSTER_WIDTH, _POSTER_HEIGHT = 480, 270


def _play_button(width, height):
    return key(width, height, ORANGE, at(0, 0, sign.play(WOOL), scale=height / 46))


def _full_name(app, width):
    """The family's name over the app's."""
    family = word(app.family, WOOL, height=0.15 * width, halo=None)
    name = word(app.name, app.tone, height=0.19 * width, width=width, slant=app.slant)
    return at(0, 0, at(0, -0.18 * width, family), at(0, 0.11 * width, name), turn=-4)


def _key_art(app):
    """Fills 256 by 144 points, and leaves the lower left free."""
    return (at(22, 18, app.land.draw(), scale=1.15) + at(56, 12, app.vignette(), scale=1.25)
            + at(-60, -25, _full_name(app, 110)))


def _framed(outline, *content):
    return clipped(outline, *content) + path(outline, **stroke(INK, 4.4)) + path(outline, **stroke(WHITE, 1.8))


def _large(app):
    return _framed(rounded(250, 138, 14), _key_art(app), at(-66, 42, _play_button(76, 38)))


def _banner(app):
    return mass(rounded(252, 44, 12), app.backdrop, at(-98, 0, spotlight(), scale=(1.3, 0.6)),
                at(-98, 0, app.mascot(), scale=0.86),
                at(-43, -1, word(app.family, WOOL, height=12, width=58, halo=None), turn=-4),
                at(38, -2, word(app.name, app.tone, height=19, width=95, slant=app.slant)),
                at(106, -1, disc(32, ORANGE, at(0.5, 0, sign.play(WOOL), scale=0.62))),
                line=stroke(INK, 2))


def _slides(app):
    """Four small pictures that take turns behind the promo frame."""
    window = rounded(59, 59, 12)
    lit = path(window, linear(app.backdrop.light, app.backdrop.base)) + at(0, 0, spotlight(), scale=0.5)
    outdoors = at(0, 3, app.land.draw(), scale=0.55)
    slides = (lit + at(0, 0, app.mascot(), scale=1.02), outdoors + _full_name(app, 50),
              outdoors + at(0, 0, app.vignette(), scale=0.54),
              lit + at(0, -8, app.mascot(), scale=0.76) + at(0, 16, _play_button(76, 38), scale=0.56))
    return (clipped(window, slide) for slide in slides)


def _creative(app):
    return (Grid(256, 144, _SHEET).cell(1, _large(app)) + Grid(256, 48, _SHEET).cell(4, _banner(app))
            + Grid(64, 64, _SHEET).cells(dict(enumerate(_slides(app), _FIRST_SLIDE))))


def _poster(app):
    return at(_POSTER_WIDTH / 2, _POSTER_HEIGHT / 2, _key_art(app), at(-88, 58, maker(8)), scale=_POSTER_WIDTH / _SHEET)


PICTURES = [*(Picture(f"{COMMON}_aV2_{number}", partial(_creative, app), _SHEET, _SHEET)
              for number, app in enumerate(_PROMOTED, 1)),
            *(Picture(f"_img{app.code}/ads_creative", partial(_poster, app), _POSTER_WIDTH, _POSTER_HEIGHT)
              for app in (LAND, *MODES))]
