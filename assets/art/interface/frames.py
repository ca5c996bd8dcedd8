"""A theme's panels, bars, slider and reward cards."""

from functools import partial

from ..kit.palette import GOLD, GREEN, INK, PINK, THIN, WHITE, WOOL, Tone, mix
from ..kit.shapes import cloud, mass, oval, polygon, rounded, sparkle
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, clipped, linear, path, rect, stroke
from . import pictograms as sign
from . import treasure
from .relief import disc
from .theme import THEMES

HEAVY = stroke(INK, 2.4)
SLIDER_TRAVEL = 210


def daisy(petals=WOOL):
    return mass(cloud(4.6, 4.6, 6), petals, depth=1.4, line=THIN) + circle(0, -0.2, 2.2, GOLD.base)


def leaf(turn):
    return at(0, 0, mass("M0 0Q7-8 18 0Q7 7 0 0Z", GREEN, path("M2 0H13", **stroke(GREEN.shadow, 0.9)), depth=2,
                         line=THIN), turn=turn)


def _posy():
    return leaf(-4) + leaf(94) + at(0, 0, daisy(), scale=1.35) + at(12, 7, daisy(PINK), scale=0.8)


def _grain(width, height, border, colour):
    """Dashes of wood grain that run round the border."""
    rings = ((0.36, "38 21 12 47 64 30"), (0.66, "17 52 49 26 8 33"))
    return "".join(path(rounded(width - 2 * border * share, height - 2 * border * share, 16),
                        stroke_dasharray=dashes, **stroke(colour, 0.9)) for share, dashes in rings)


def panel(theme, width, height, border=11, scenery=""):
    """A dark board in a wooden rim. `scenery` lies on the board and must stay faint, since text goes over it."""
    board = rounded(width - 2 * border, height - 2 * border - 2, 12, y=-1)
    inside = at(1, 4, path(board, linear(theme.board.light, theme.board.base)))
    grain = _grain(width, height, border, mix(theme.rim.base, theme.rim.shadow, 0.55))
    return (mass(rounded(width, height, 21), theme.rim, grain, depth=3.5, line=HEAVY) + path(board, theme.board.shadow)
            + clipped(board, inside, scenery) + path(board, **stroke(INK, 1.8)))


def _dusk(theme, width, height):
    """Hills and clouds, tone on tone."""
    pale, dark = mix(theme.board.light, WHITE, 0.05), mix(theme.board.base, theme.board.shadow, 0.3)
    clouds = (at(x * width, y * height, path(cloud(size, size * 0.36, 8), pale))
              for x, y, size in ((-0.33, -0.3, 30), (0.34, -0.2, 24), (0.1, -0.39, 15)))
    return ("".join(clouds) + path(oval(width * 0.5, 56, -width * 0.27, height / 2), dark)
            + path(oval(width * 0.55, 44, width * 0.3, height / 2), mix(dark, theme.board.shadow, 0.5)))


def _dialog(theme, width, height):
    """The top right corner stays bare for a close button."""
    right, bottom = width / 2 - 13, height / 2 - 13
    return (panel(theme, width - 6, height - 6, scenery=_dusk(theme, width, height)) + at(-right, -bottom, _posy())
            + at(right, bottom, _posy(), turn=180))


def _ribbon(theme):
    """The banner that every dialog's title stands on: a band, slightly arched, with notched tails folded behind it."""
    behind = Tone(theme.stop.base, theme.stop.shadow, mix(theme.stop.shadow, INK, 0.4))
    tail = mass(polygon(((-86, -8), (-118, -8), (-108, 4), (-118, 16), (-86, 16))), behind, depth=2.5)
    fold = path(polygon(((-96, 11), (-86, 16), (-86, 9))), INK)
    band = "M-100-16Q0-23 100-16L100 12Q0 5-100 12Z"
    shine = path("M-92-11Q0-17 92-11", **stroke(theme.stop.light, 2.2), opacity=0.8)
    return (tail + fold + at(0, 0, tail + fold, scale=(-1, 1))
            + mass(band, theme.stop, shine, depth=4, line=HEAVY))


def _bar(theme):
    """Shown at a quarter of its height, hence the thick edges."""
    return rect(-256, -7, 512, 14, INK) + rect(-256, -4, 512, 8, theme.rim.light)


def _slider_bar(tone, *markings):
    return mass(rounded(SLIDER_TRAVEL + 14, 14, 7), tone, *markings, depth=3, line=stroke(INK, 1.8))


def _slider_fill(theme):
    stripes = "".join(f"M{x} 8l8-16h7l-8 16Z" for x in range(-120, 120, 16))
    return _slider_bar(theme.go, path(stripes, WHITE, fill_opacity=0.22))


def _panels(theme):
    handle = disc(32, theme.pictogram, at(0, 0.5, treasure.clover(theme.go.base), scale=0.7))
    return "".join((
        Grid(384, 320).cell(1, _dialog(theme, 384, 320)),
        Grid(128, 320).cell(4, panel(theme, 122, 314, border=8)),
        Grid(512, 16).cells({21: _bar(theme), 22: _bar(theme)}),
        Grid(256, 32).cells({23: _slider_bar(theme.well), 24: _slider_fill(theme)}),
        Grid(32, 32).cell(193, handle),
        Grid(256, 48).cell(19, _ribbon(theme)),
    ))


def sunburst(colour, radius, rays=12, opacity=0.2):
    ray = path(f"M0 0L{radius} {-radius * 1.5 / rays:.1f}v{radius * 3 / rays:.1f}Z", colour, fill_opacity=opacity)
    return "".join(at(0, 0, ray, turn=360 * index / rays) for index in range(rays))


def _reward_card(field, rays, *content):
    inside = rounded(102, 100, 12, y=-1.5)
    return (mass(rounded(118, 118, 19), GOLD, depth=4, line=HEAVY) + path(inside, linear(field.light, field.base))
            + clipped(inside, sunburst(WHITE, 90, opacity=rays)) + path(inside, **stroke(INK, 1.6)) + "".join(content))


def _cards(theme):
    closed = _reward_card(theme.chance, 0.2, at(0, 13, treasure.chest(), scale=1.75),
                          at(0, -32, sign.question(theme.pictogram), scale=1.05, turn=8),
                          sparkle(-33, -27, 6), sparkle(34, -22, 4.5))
    return (Grid(256, 256).cell(1, _dialog(theme, 256, 256))
            + Grid(128, 128).cells({15: closed, 16: _reward_card(theme.well, 0.06)}))


PICTURES = [Picture(theme.sheet(suffix), partial(draw, theme))
            for theme in THEMES for suffix, draw in (("_frm1", _panels), ("_frm2", _cards))]
