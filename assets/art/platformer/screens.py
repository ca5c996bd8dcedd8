"""The platformer's own sheets: the sky behind its menu and game-over screen, its lettered title, and the runner's
portrait for the result.
"""

from ..interface.lettering import word
from ..interface.relief import disc, relief
from ..kit.palette import GOLD, GREEN, ORANGE, RED, TEAL, WHITE, WOOL, mix
from ..kit.shapes import cloud, mass, star
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, clipped, ellipse, path, rect
from ..characters.monkey import RINGER, Gesture, monkey
from .islands import GRASS, SKY_BOTTOM, SKY_TOP, SOIL

BACKDROP, BANNER, PORTRAIT = Grid(384, 512), Grid(512, 128), Grid(42, 42)


def island(width, depth, hue=0.0):
    """A floating island `width` wide at its grass, tapering `depth` below it; `hue` fades it into the sky."""
    half = width / 2
    earth = (f"M{-half} 0C{-half} {depth * 0.4} {-half * 0.4} {depth * 0.7} 0 {depth}"
             f"C{half * 0.4} {depth * 0.7} {half} {depth * 0.4} {half} 0Z")
    soil, shade = mix(SOIL.base, SKY_BOTTOM, hue), mix(SOIL.shadow, SKY_BOTTOM, hue)
    turf = path(f"M{-half - 3} 2Q0-8 {half + 3} 2Q{half + 3} 8 {half - 2} 8H{-half + 2}Q{-half - 3} 8 {-half - 3} 2Z",
                mix(GRASS.base, SKY_BOTTOM, hue))
    return path(earth, shade) + clipped(earth, at(-3, -4, path(earth, soil))) + turf


def _backdrop():
    bands = "".join(rect(-192, -256 + 16 * index, 384, 17, mix(SKY_TOP, SKY_BOTTOM, index / 32)) for index in range(32))
    clouds = "".join(at(x, y, path(cloud(rx, rx * 0.4, 8), WHITE, opacity=0.85), scale=1)
                     for x, y, rx in ((-120, -190, 40), (110, -120, 32), (-60, -40, 24), (140, 40, 28)))
    far = at(-110, 20, island(90, 70, 0.4)) + at(120, -60, island(60, 50, 0.5)) + at(60, 90, island(70, 55, 0.35))
    near = (at(0, 176, island(430, 150)) + at(-140, 170, ellipse(0, 0, 16, 10, GRASS.shadow))
            + at(-128, 166, ellipse(0, 0, 9, 6, GRASS.base)) + at(150, 168, ellipse(0, 0, 20, 12, GRASS.shadow))
            + at(140, 163, ellipse(0, 0, 10, 7, GRASS.base)))
    return bands + clouds + far + near


def _two():
    """The sequel's number, lettered in a badge."""
    glyph = "M-7-5C-7-13 7-13 7-5C7 1-6 4-8 10H8"
    return disc(50, RED, relief(glyph, WOOL, 4.6, solid=False))


def _logo():
    leaper = at(0, 0, monkey(RINGER, Gesture((-20, -17), (20, -15), eyes="happy", mouth="laugh", hop=5)), scale=1.45)
    plank = at(0, 30, relief("M-34 0H34", SOIL, 7))
    title = word("Kadrip", GOLD, ORANGE, height=34, width=250)
    subtitle = word("Quest", GREEN, TEAL, height=30, width=170)
    return (at(-186, 4, plank, leaper) + at(40, -24, title) + at(20, 30, subtitle) + at(140, 28, _two())
            + at(200, -36, mass(star(11, 5), GOLD, depth=1.5)) + at(-110, -46, mass(star(7, 3), TEAL, depth=1)))


def _portrait():
    cheer = Gesture((-19, -16), (19, -16), eyes="happy", mouth="laugh", hop=3)
    return PORTRAIT.cell(16, at(0, 1, monkey(RINGER, cheer), scale=0.72))


PICTURES = [Picture("_imgKmur2/Kmur2shWD_bg1", lambda: BACKDROP.cell(1, _backdrop())),
            Picture("_imgKmur2/Kmur2shUI_ttl", lambda: BANNER.cell(1, _logo())),
            Picture("_imgKmur2/Kmur2shGP_chr1", _portrait)]
