"""The items sheet: grass, what is left of it, mole holes and crops."""

from levels import tiles

from ..kit.palette import GOLD, GREEN, ORANGE, PINK, PUPIL, RED, THIN, VIOLET, WOOL, mix
from ..kit.shapes import cloud, mass, oval
from ..kit.svg import at, clipped, ellipse, path
from .motifs import blades, dots, line, pebble, shine, soft_line, spread

# Where the tufts of each variant of grass are rooted, back to front: x, y and scale.
_STANDS = (((-9, -1, 0.9), (9, 1, 0.95), (-1, 16, 1.1)),
           ((0, -1, 0.95), (-9, 14, 0.95), (9, 17, 0.95)),
           ((9, -1, 0.9), (-8, 3, 1), (3, 17, 1.05)),
           ((-3, 0, 1), (9, 12, 0.95), (-8, 17, 0.95)))
_QUARTERS = ((-10.5, -10.5), (10.5, -10.5), (-10.5, 10.5), (10.5, 10.5))
_FRUITS = ((-7, -3), (7, -5), (1, 5), (-2, -10))


def drawings(theme):
    """By tile id."""
    earth = theme.ground.earth
    return {
        **{tile: _grass(theme, stand) for tile, stand in zip(tiles.GRASS, _STANDS, strict=True)},
        **{tile: _stubble(theme, tile) for tile in tiles.GRAZED},
        **{tile: furrow(earth, tile) for tile in tiles.HARVESTED},
        **{tile: _hole(earth, tile) for tile in tiles.HOLES},
        **{tile: furrow(earth, tile) + crop for tile, crop in zip(tiles.CROPS, _crops(), strict=True)},
        **{tile: furrow(earth, tile) + fruit_plant(fruits) for fruits, tile in tiles.FRUIT_PLANT.items()},
    }


def _grass(theme, stand):
    """Without ink, so that an obstacle stands out in a field of it."""
    bed = at(0, 4, path(cloud(17.5, 13.5, 9), theme.grass.base, opacity=0.3))
    return bed + spread(theme.tuft(theme.grass), *stand)


def _stubble(theme, variant):
    """One tuft in each quarter and nothing else: the quarters are also the particles of flying grass."""
    colour = mix(theme.grass.base, theme.grass.shadow)
    return "".join(at(x + 3 * ((variant + index) % 3 - 1), y + 2 + 2.5 * ((variant + 2 * index) % 3 - 1),
                      blades(colour), scale=0.8 + 0.15 * ((variant + index) % 2))
                   for index, (x, y) in enumerate(_QUARTERS))


def furrow(earth, variant):
    crumbs = dots(earth.shadow, 0.9, (-8 + variant % 4, -1), (2, 2 - variant % 3), (9 - variant % 5, 0))
    return at(0, 11, mass(cloud(14, 5, 9, variant), earth, crumbs, depth=2, line=None))


def _hole(earth, variant):
    """A mole rises from behind the cell's bottom edge, so that is where the mouth ends, with all the earth behind."""
    mouth = "M-16 14C-16 4 16 4 16 14Q16 20 7 20H-7Q-16 20-16 14Z"
    mound = at(0, 9.5, mass(cloud(17.5, 8, 11, variant), earth, depth=2, line=soft_line(earth, 1.2)))
    shaft = path(mouth, mix(earth.shadow, PUPIL, 0.4)) + clipped(mouth, ellipse(0, 17.5, 16, 7.5, PUPIL))
    lip = path(mouth, **soft_line(earth, 1.2))
    side = -1 if variant % 2 else 1
    return mound + shaft + lip + spread(pebble(earth), (15 * side, -4, 0.55), (-11 * side, -5, 0.4))


def _leaves(y):
    outline = "M0 0Q-8-2-8-9Q-4-9-2-5Q-3-10 0-13Q3-10 2-5Q4-9 8-9Q8-2 0 0Z"
    return at(0, y, mass(outline, GREEN, depth=2, line=THIN))


def root(tone):
    outline = "M-8-1Q-8-6 0-6T8-1Q6 8 1.5 14H-1.5Q-6 8-8-1Z"
    creases = line("M7 1H2M-6 4H-2M4 7H1", tone.shadow, 1.1)
    return _leaves(-4) + mass(outline, tone, creases, shine("M-5-1Q-4-3-2-3", 1.4), depth=1.5, line=THIN)


def gourd(tone):
    ribs = line("M-2-7Q-9 2-3 12M2-7Q9 2 3 12", tone.shadow, 1.1)
    return line("M0-6Q0-10 3-11", GREEN.shadow, 3) + mass(oval(12, 9.5, y=3), tone, ribs, line=THIN)


def cabbage(tone):
    wrap = "M-13 0Q-5-2 0 8Q5-2 13 0Q13 13 0 13T-13 0Z"
    return (mass(oval(9, 9, y=0), tone, line("M-4-8Q4-4 3 4", tone.shadow, 1.1), line=THIN)
            + mass(wrap, GREEN, line=THIN))


def _crops():
    return (root(ORANGE), root(PINK), root(WOOL), gourd(ORANGE), gourd(GREEN), gourd(GOLD), cabbage(GREEN),
            cabbage(VIOLET))


def fruit_plant(fruits):
    berry = mass(oval(3.8, 3.8), RED, depth=1.2, line=THIN)
    return at(0, -1, mass(cloud(13, 12, 8), GREEN, line=THIN)) + spread(berry, *_FRUITS[:fruits])
