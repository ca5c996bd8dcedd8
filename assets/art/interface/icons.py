"""The apps' icons: for the desktop, for shared posts, and as advertisements in the other apps."""

from ..kit.palette import GOLD, INK, WHITE
from ..kit.shapes import mass, rounded, sparkle
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, glow, stroke
from .apps import DREVNO, DREVNO_PLUS, LAND, LAND_BLUE, LAND_PINK, LURRAK, MODES, OTHER_MONKEYS, PASCET, QUEST, VEMMO
from .credits import COMMON
from .frames import sunburst
from .lettering import word

SIZE = 128
_SHARED_SIZE = 152
_ADVERTISED = (LURRAK, *OTHER_MONKEYS, LAND_BLUE, LAND_PINK, LAND, DREVNO_PLUS)  # In the order of their links.


def spotlight():
    return sunburst(WHITE, 200, opacity=0.22) + circle(0, 0, 52, glow(WHITE, 0.55))


def icon(app):
    tile = rounded(120, 120, 27)
    edition = at(0, 44, word(app.edition, GOLD, height=14, halo=None)) if app.edition else ""
    portrait = spotlight() + sparkle(-45, -45, 5) + sparkle(47, -41, 3.5) + at(0, -2, app.mascot(), scale=2.2)
    return mass(tile, app.backdrop, portrait, depth=5, line=stroke(INK, 3)) + edition


def _picture(name, app, size):
    return Picture(name, lambda: at(size / 2, size / 2, icon(app), scale=size / SIZE), size, size)


def _advertisements():
    return Grid(SIZE, SIZE).cells(dict(enumerate(map(icon, _ADVERTISED), 1)))


# The apps that can be played, for their desktop entries.
PICTURES = [*(_picture(f"icons/{app.code}", app, SIZE) for app in (LAND, LAND_PINK, LAND_BLUE, *MODES, PASCET, QUEST,
                                                                        VEMMO, DREVNO, DREVNO_PLUS)),
            _picture("Icon-152", LAND, _SHARED_SIZE), Picture(f"{COMMON}_aIcon_1", _advertisements)]
