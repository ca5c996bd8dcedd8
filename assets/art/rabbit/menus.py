"""The rabbit apps' interface sheets: logo and titles, edition badges, mode faces, theme cards and the level grid.

"_ui1": 256 x 64 frame 1 the logo, 3 the master app's title; 64 x 64 frames 5 to 7 the editions' badges, 15 a padlock,
17 to 20 the stars of a result (none to three), 21 the mark that the name can be written in;
128 x 64 frame 7 the hint that a row scrolls; 128 x 128 frame 16 the blank card under every face.
"_ui2": 256 x 64 the modes' titles, by their icon numbers 1, 10, 11 and 12.
"_ui3": 128 x 128 the modes' faces in menu order (1 to 4), their icons by icon number, and 16 a locked face.
"_ui4": 128 x 128 the four lands' cards.
"_ui5": 64 x 64 frames 1 to 4 a level's stars (none to three), 5 the lock over a level, 9 to 12 a level's card in
each land.
"_ttl": 512 x 128 frame 1 the logo beside the master app's title; 512 x 64 frames 3 to 6 the headings.
"""

from dataclasses import dataclass

from ..characters.bomb import bomb
from ..interface import badges, cards, scenery, treasure
from ..interface.lettering import small_print, word
from ..interface.pictograms import trophy
from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, WOOL, Tone
from ..kit.shapes import ground_shadow, mass, rounded, sparkle
from ..kit.sheet import Grid
from ..kit.svg import at, clipped, path, stroke
from ..worlds import items
from ..worlds.desert import DESERT
from ..worlds.meadow import MEADOW
from ..worlds.snow import SNOWFIELD
from ..worlds.sweets import SWEETS
from . import harvester
from .harvester import CARAMEL, SKY, SNOW
from .sheets import ui_sheet

_TITLES, _CARDS, _BADGES, _HINT = Grid(256, 64), Grid(128, 128), Grid(64, 64), Grid(128, 64)
_FIRST_EDITION, _NO_STARS, _EDIT_MARK = 5, 17, 21
_WINDOW = rounded(106, 104, 14, y=-2)


def _drift_face():
    """The rabbit peeps over a snow drift beside a snowy pine, as flakes come down."""
    snow = Tone("#ffffff", "#eef4ff", "#c3d0ee")
    drift = mass("M-54 50V38Q-40 20-18 26Q-2 14 18 24Q40 16 54 32V50Z", snow,
                 path("M-30 36Q-20 31-8 35M12 33Q24 28 36 33", **stroke(snow.shadow, 1.6)), depth=3.5)
    flakes = "".join(sparkle(x, y, size) for x, y, size in ((-36, -24, 4.5), (34, -26, 5.5), (-12, -14, 3),
                                                            (42, 2, 3.5), (-44, 0, 3)))
    peeping = at(6, 34, at(0, -23, harvester.rabbit(SKY, harvester.CHEER[1])), scale=1.05)
    return (at(0, 6, scenery.SNOW.draw()), at(-34, 14, SNOWFIELD.tree, scale=0.55), peeping, drift, flakes)


def _fuse_face():
    """A bomb with its fuse alight, and the rabbit beside it, cheering."""
    return (at(0, 6, scenery.DESERT.draw()), ground_shadow(-22, 34, 17, 4), ground_shadow(22, 34, 16, 3.5),
            at(-22, 33, at(0, -23, harvester.rabbit(CARAMEL, harvester.CHEER[0])), scale=1.0),
            at(22, 15, bomb(flicker=1), scale=0.95))


def _podium_face():
    """The champion of the ring on a candy podium, holding the cup up beside its ears."""
    podium = mass(rounded(50, 14, 4, y=41), PINK, depth=2.5) + mass(rounded(34, 6, 2.5, y=32), WOOL, depth=1.5)
    champion = at(-6, 37, at(0, -23, harvester.rabbit(SNOW, harvester.CHEER[1])), scale=0.95)
    return (at(0, 6, scenery.SWEETS.draw()), podium, champion, at(24, 0, trophy(), scale=1.25, turn=12),
            sparkle(-34, -22, 5), sparkle(38, -26, 4.5), sparkle(40, 14, 3))


@dataclass(frozen=True)
class Mode:
    name: str
    tone: Tone
    icon: int  # Its frame among the titles and icons.
    land: scenery.Land
    scene: object = None  # What its face shows, in a window of about 106 points.


HARVEST = Mode("Harvest", ORANGE, 1, scenery.MEADOW)
# Announced, and not yet to be played.
ANNOUNCED = (Mode("Hixen", TEAL, 10, scenery.SNOW, _drift_face), Mode("Bomber", RED, 11, scenery.DESERT, _fuse_face),
             Mode("Areana", VIOLET, 12, scenery.SWEETS, _podium_face))
MODES = (HARVEST, *ANNOUNCED)
# The lands in the order of the themes, with the tiles that stand in them.
LANDS = ((scenery.MEADOW, MEADOW), (scenery.DESERT, DESERT), (scenery.SNOW, SNOWFIELD), (scenery.SWEETS, SWEETS))


def mascot(coat=CARAMEL, pose=harvester.CHEER[1]):
    """The rabbit, cheering, in a box of about 56 points: its ears reach higher than its feet reach down."""
    return at(0, 6, harvester.rabbit(coat, pose), scale=0.9)


def _carrots():
    return (at(-9, 6, items.root(ORANGE), turn=-20, scale=0.8) + at(9, 7, items.root(ORANGE), turn=18, scale=0.75)
            + at(0, 4, items.root(PINK), scale=0.85))


def _logo():
    # The edition's badge is laid at the right end.
    return at(16, 0, word("Tilvane", ORANGE, height=28, width=140)) + at(-90, 0, mascot())


def _master_title():
    return at(-34, 0, word("Garden", GREEN, GOLD, PINK, ORANGE, height=29, width=150)) + at(84, 2, _carrots(), scale=1.3)


def _mode_title(mode):
    mascot_of = mascot() if mode is HARVEST else at(0, 0, _face(*mode.scene()), scale=0.45)
    return at(-30, 0, word(mode.name, mode.tone, height=27, width=146)) + at(84, 0, mascot_of)


def _face(*content):
    return clipped(_WINDOW, *content) + path(_WINDOW, **stroke(INK, 1.8))


def _field_face():
    """The rabbit with a carrot in a row of crops."""
    rows = "".join(at(x, 30, items.root(tone), scale=0.75) for x, tone in ((-40, ORANGE), (-20, PINK), (22, ORANGE),
                                                                            (42, WOOL)))
    eating = at(2, 30, at(0, -22, harvester.rabbit(CARAMEL, harvester.EAT[0])), scale=1.05)
    return _face(at(0, 6, scenery.MEADOW.draw()), rows, ground_shadow(2, 31, 20, 4), eating)


def _mode_face(mode):
    content = _field_face() if mode is HARVEST else _face(*mode.scene())
    return content + at(0, -42, word(mode.name, mode.tone, height=16, width=100))


def _theme_face(land, world, coat, pose):
    """The sky stays empty; the rabbit stands among the land's crops."""
    crops = "".join(at(x, 28, items.root(tone), scale=0.7) for x, tone in ((-38, ORANGE), (38, PINK)))
    return _face(at(0, 6, land.draw()), ground_shadow(-30, 17, 18, 4), at(-30, -3, world.tree, scale=0.55), crops,
                 ground_shadow(2, 33, 17, 3.5), at(2, 32, at(0, -23, harvester.rabbit(coat, pose)), scale=1.0))


def _level_face(land):
    """A small card in the land's colours, with room for a number below and stars above."""
    window = rounded(54, 56, 10, y=0)
    return (path(rounded(58, 60, 12, y=2), INK, fill_opacity=0.35)
            + mass(rounded(58, 60, 12), WOOL, depth=3, line=stroke(INK, 1.8))
            + clipped(window, at(0, 8, land.draw(), scale=0.42)) + path(window, **stroke(INK, 1.2)))


def _level_lock():
    """Covers a whole level card, so that a tap on it does nothing."""
    fog = Tone("#b9b0cf", "#968cb3", "#776d98")
    return (mass(rounded(58, 60, 12), fog, depth=3, line=stroke(INK, 1.8))
            + at(0, 2, treasure.padlock(), scale=0.8))


def _general():
    editions = (("FREE", GREEN), ("PINK", PINK), ("BLUE", BLUE))
    return "".join((
        _TITLES.cells({1: _logo(), 3: _master_title()}),
        _BADGES.cells(dict(enumerate((badges.rosette(*edition) for edition in editions), _FIRST_EDITION))),
        _HINT.cell(7, badges.swipe_hint()),
        _BADGES.cell(15, treasure.padlock()),
        _BADGES.cells({_NO_STARS + earned: badges.stars(earned) for earned in range(badges.MOST_STARS + 1)}),
        _BADGES.cell(_EDIT_MARK, badges.edit_mark()),
        _CARDS.cell(16, cards.back()),
    ))


def _titles():
    return _TITLES.cells({mode.icon: _mode_title(mode) for mode in MODES})


def _faces():
    faces = {place: _mode_face(mode) for place, mode in enumerate(MODES, 1)}
    icons = {mode.icon: _mode_face(mode) for mode in ANNOUNCED}
    return _CARDS.cells({**faces, **icons, 16: cards.locked_face()})


def _themes():
    looks = ((CARAMEL, harvester.STAND), (SNOW, harvester.HOP[0]), (SKY, harvester.CHEER[0]),
             (CARAMEL, harvester.EAT[0]))
    return _CARDS.cells({number: _theme_face(land, world, *look)
                         for number, ((land, world), look) in enumerate(zip(LANDS, looks), 1)})


def _level_grid():
    # The stars lie over the top of a card, and its number below its centre.
    return _BADGES.cells({**{1 + earned: at(0, -13, badges.stars(earned), scale=0.85)
                             for earned in range(badges.MOST_STARS + 1)},
                          5: _level_lock(),
                          **{8 + number: _level_face(land) for number, (land, _) in enumerate(LANDS, 1)}})


def _banners():
    """The logo and the master app's title side by side, and the headings of the overlays and screens."""
    headings = ("Get Ready", GREEN), ("Game Over", RED), ("Custom", TEAL), ("Leaderboard", ORANGE)
    return (Grid(512, 128).cell(1, at(-110, 0, _logo()), at(118, 0, _master_title()))
            + Grid(512, 64).cells({frame: word(*heading, height=25) for frame, heading in enumerate(headings, 3)}))


PICTURES = [ui_sheet(suffix, draw) for suffix, draw in (
    ("_ui1", _general), ("_ui2", _titles), ("_ui3", _faces), ("_ui4", _themes), ("_ui5", _level_grid),
    ("_ttl", _banners))]
