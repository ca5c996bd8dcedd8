"""The sheep apps' own interface sheets: logo, titles, badges and cards."""

from ..characters.pose import EAT, LEAP, STAND, WALK
from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, TEAL
from ..kit.sheet import Grid, Picture
from ..kit.svg import at
from ..worlds import desert, meadow, snow, sweets
from . import badges, cards, mascots, scenery, treasure, vignettes
from .apps import ANNOUNCED, HARVEST, LAND, MODES
from .lettering import word

_SHEETS = "_imgYRBlia/YRBliashUI"
_TITLES, _CARDS, _BADGES = Grid(256, 64), Grid(128, 128), Grid(64, 64)
_FIRST_EDITION, _NO_STARS = 5, 17
_THEMES = ((scenery.MEADOW, meadow.MEADOW, STAND), (scenery.DESERT, desert.DESERT, WALK[0]),
           (scenery.SNOW, snow.SNOWFIELD, LEAP), (scenery.SWEETS, sweets.SWEETS, EAT[0]))


def _logo():
    return at(28, 0, word("Yorbel", BLUE, height=29, width=152)) + at(-76, 0, mascots.lamb(), scale=1.17)


def _title(app):
    return (at(-30, 0, word(app.name, app.tone, height=27, width=146, slant=app.slant))
            + at(75, 0, app.mascot(), scale=1.15))


def _master_title():
    return at(-36, 0, word(LAND.name, GOLD, GREEN, PINK, BLUE, height=29)) + at(66, -3, vignettes.flock(), scale=0.7)


def _general():
    return "".join((
        _TITLES.cells({1: _logo(), 3: _master_title()}),
        _BADGES.cells(dict(enumerate((badges.rosette(*edition) for edition in badges.EDITIONS), _FIRST_EDITION))),
        Grid(128, 64).cell(7, badges.swipe_hint()),
        _BADGES.cell(15, treasure.padlock()),
        _BADGES.cell(21, badges.edit_mark()),
        _BADGES.cells({_NO_STARS + earned: badges.stars(earned) for earned in range(badges.MOST_STARS + 1)}),
        _CARDS.cells({15: cards.random_face(), 16: cards.back()}),
    ))


def _mode_titles():
    return _TITLES.cells({app.frame: _title(app) for app in (*MODES, *ANNOUNCED, HARVEST)})


def _mode_cards():
    return _CARDS.cells({**{app.frame: cards.mode_face(app) for app in (*MODES, HARVEST)},
                         16: cards.locked_face()})


def _theme_cards():
    faces = (cards.theme_face(*theme) for theme in _THEMES)
    return _CARDS.cells(dict(enumerate((*faces, cards.dreaming_face()), 1)))


def _banners():
    headings = ("Get Ready", GREEN), ("Game Over", RED), ("Custom", TEAL), ("Leaderboard", ORANGE)
    return (Grid(512, 128).cell(1, at(-104, 0, _logo()), at(108, 0, _master_title()))
            + Grid(512, 64).cells({frame: word(*heading, height=25) for frame, heading in enumerate(headings, 3)}))


PICTURES = [Picture(_SHEETS + suffix, draw) for suffix, draw in (
    ("_ui1", _general), ("_ui2", _mode_titles), ("_ui3", _mode_cards), ("_ui4", _theme_cards), ("_ttl", _banners))]
