"""The flying game's eight worlds: for each, the base picture with its column beside it ("_bs" + world), and the
strips that scroll over it ("_bg" + world), cut into 64- and 128-point rows.

A strip's place in the sheet and on the screen comes from the game's world table: row k of the 64-point cut is
`A(k)`, of the 128-point cut `B(k)`, and a strip of height h stands with its centre 32 h above the content's foot.
The column stands upright with its cap at the top of its cell; the game shows it upside down above the opening.
"""

from dataclasses import dataclass
from typing import Callable

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, WHITE, WOOD, Tone, mix
from ..kit.shapes import cloud, mass, oval, polygon, rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, clipped, ellipse, group, linear, path, rect, stroke
from . import landscape as land

BASE, COLUMN = Grid(448, 512), Grid(64, 512)
LOW, TALL = Grid(512, 64), Grid(512, 128)
BASE_CENTRE = 210  # content y of the base picture's middle
SHEET_GAP = 1  # points


def _is_ground(height, anchored):
    return height == 0 and not anchored


def A(cell):
    return LOW, cell, 32


def B(cell):
    return TALL, cell, 64


@dataclass(frozen=True)
class World:
    name: str
    sky: tuple
    heavens: Callable  # what lies in the sky of the base picture, about its centre
    # (cut, height, top-anchored, in front, painter of the band's half-height), as the game's world table has them
    strips: tuple
    column: Callable

    def base(self):
        return BASE.cell(1, land.sky(512, self.sky), self.heavens()) + COLUMN.cell(8, self.column())

    def bands(self):
        """Each strip but the ground keeps its lowest point clear, so that the strip under it in the sheet, drawn
        smoothly, does not pick up a line of its edge. The ground's foot meets its own mirror image on tall screens."""
        return "".join(grid.cell(cell, paint(half) if _is_ground(height, anchored) else
                                 clipped(rounded(512, 2 * half - SHEET_GAP, 0, y=-SHEET_GAP / 2), paint(half)))
                       for (grid, cell, half), height, anchored, _, paint in self.strips)

    def scene(self, top):
        """The world as the game shows it, in content points: the base, the strips behind, then those in front."""
        drawing = at(160, BASE_CENTRE, land.sky(512, self.sky), self.heavens())
        for front in (False, True):
            for (grid, cell, half), height, anchored, in_front, paint in self.strips:
                if in_front == front:
                    y = top + 16 if anchored else 480 - 32 * height
                    drawing += at(160, y, paint(half))
        return drawing


def _tones(light, base, shadow):
    return (light, base, shadow)


# Columns: 64 wide, with a cap at the top where the opening begins.
def _bamboo(green, dark, node):
    segments = "".join(at(x, 0, path(rounded(28, 62, 6, y=-192 + 64 * index + shift), linear(green, dark, across=True)),
                          path(f"M-15 {-160 + 64 * index + shift}H15", **stroke(node, 3.4)))
                       for index in range(8) for x, shift in ((-14, 0), (14, 30)))
    leaves = "".join(at(side * 18, -130 + 128 * index, path("M0 0Q12-10 22-4Q12 0 0 0Z", mix(green, INK, 0.15)),
                        scale=(side, 1)) for index, side in enumerate((1, -1, 1, -1)))
    cap = path(rounded(62, 18, 7, y=-246), linear(mix(green, WHITE, 0.3), dark, across=True)) + path(
        "M-29-238H29", **stroke(node, 3))
    return segments + leaves + cap + _edge(58)


def _edge(width):
    """A dark line along both sides, so the column reads against any sky."""
    return path(f"M{-width / 2} -236V256M{width / 2} -236V256", **stroke(mix(INK, "#000000", 0.1), 2), opacity=0.5)


def _stone(light, base, dark, carving=True):
    body = path("M-29-232H29V256H-29Z", linear(light, base, dark, across=True))
    blocks = "".join(path(f"M-29 {y}H29", **stroke(dark, 2)) for y in range(-180, 256, 56))
    runes = "".join(at(0, y, path("M-7-6H7M0-6V6M-7 6H7", **stroke(dark, 2.4)), ) for y in range(-150, 256, 112)) \
        if carving else ""
    cap = path(rounded(64, 26, 5, y=-243), linear(mix(light, WHITE, 0.3), base, across=True)) + path(
        "M-32-232H32", **stroke(dark, 3))
    moss = "".join(ellipse(x, -230, 9, 4, GREEN[2] if isinstance(GREEN, tuple) else GREEN.shadow, opacity=0.7)
                   for x in (-16, 10))
    return body + blocks + runes + cap + moss + _edge(58)


def _palm_trunk():
    rings = "".join(path(f"M-28 {y}Q0 {y + 10} 28 {y}", **stroke("#8a5a3c", 3)) for y in range(-220, 256, 22))
    body = path("M-28-236H28V256H-28Z", linear("#d9a06a", "#b77a4d", "#8f5b3d", across=True))
    crown = "".join(at(0, -236, path("M0 0Q16-14 34 0Q16-6 0 6Z", green), turn=angle)
                    for angle, green in ((-170, "#3f9f5a"), (-130, "#74c94e"), (-60, "#74c94e"), (-15, "#3f9f5a")))
    return body + rings + crown + circle(0, -236, 9, "#8f5b3d") + _edge(56)


def _ice():
    body = path("M-29-236L-27 256H27L29-236Z", linear("#e9fbff", "#a5dcf5", "#6fa9e0", across=True))
    cracks = path("M-8-180L2-150L-6-110M10-40L0 0L8 40M-10 120L2 150", **stroke("#ffffff", 2), opacity=0.8)
    cap = path("M-30-234Q0-262 30-234Q0-226-30-234Z", "#ffffff") + "".join(
        path(f"M{x}-234l3 14l3-14Z", "#d4f3ff") for x in (-22, -10, 4, 16))
    return body + cracks + cap + _edge(56)


def _lantern_pole():
    pole = path("M-28-236H28V256H-28Z", linear("#53506e", "#3c3856", "#2a2640", across=True))
    bands = "".join(path(f"M-28 {y}H28", **stroke("#6b6688", 3)) for y in range(-200, 256, 48))
    lamps = "".join(at(0, y, ellipse(0, 0, 18, 18, "#ffd36a", opacity=0.25), path(rounded(14, 18, 5), "#ffb347"),
                       path("M-7-3H7M-7 3H7", **stroke("#d9762e", 1.4))) for y in (-120, 60))
    cap = path("M-31-236L0-256L31-236Z", "#7e4a8e") + path("M-31-236H31", **stroke("#3c2a4a", 3))
    return pole + bands + lamps + cap + _edge(56)


def _marble():
    body = path("M-28-232H28V256H-28Z", linear("#ffffff", "#e7e3f5", "#bdb5dc", across=True))
    flutes = "".join(path(f"M{x}-220V256", **stroke("#cfc7e8", 2.4)) for x in (-18, -9, 0, 9, 18))
    cap = path(rounded(62, 14, 4, y=-240), "#f4efff") + path(rounded(58, 10, 3, y=-228), "#dcd4f0")
    ribbon = path("M-28-200Q0-186 28-200", **stroke(GOLD.base, 3))
    return body + flutes + cap + ribbon + _edge(56)


def _totem():
    body = path("M-28-232H28V256H-28Z", linear("#e3a66e", "#c07a48", "#8f5238", across=True))
    faces = "".join(at(0, y, path(rounded(46, 50, 8), tone), circle(-8, -6, 4, WHITE), circle(8, -6, 4, WHITE),
                       circle(-8, -6, 2, INK), circle(8, -6, 2, INK), path("M-9 10Q0 16 9 10", **stroke(INK, 2.4)))
                    for y, tone in ((-180, "#f4566a"), (-100, "#3fcdbd"), (-20, "#ffcf3f"), (60, "#a47bee"),
                                    (140, "#f4566a"), (220, "#3fcdbd")))
    cap = path("M-30-232Q0-262 30-232Z", "#74c94e") + path("M-30-232H30", **stroke("#3f9f5a", 3))
    return body + faces + cap + _edge(56)


def _sandstone():
    body = path("M-29-232H29V256H-29Z", linear("#ffd9a0", "#e8a868", "#c27c4e", across=True))
    layers = "".join(path(f"M-29 {y}Q0 {y + 5} 29 {y}", **stroke("#c27c4e", 2.2)) for y in range(-200, 256, 30))
    cap = path(rounded(60, 24, 8, y=-242), "#ffe3b8") + path("M-30-232H30", **stroke("#c27c4e", 3))
    return body + layers + cap + _edge(58)


# The eight worlds.
def _jungle_sky():
    return (land.sun(100, -140, 26, "#fff6c4") + land.clouds(6, 11, (-210, -80), size=30)
            + at(0, 256 - 140, land.ridge(0, 140, 24, "#a9dcc8", 5)))


JUNGLE = World(
    "Jungle", ("#6cc7ef", "#a9e6ee", "#dff7e4"), _jungle_sky,
    ((B(1), 5, False, False, lambda h: land.ridge(-14, h, 30, "#86c3a9", 1)),
     (B(2), 4, False, False, lambda h: land.canopy(-12, h, _tones("#9be07a", "#5fb95a", "#3f8f55"), 9, 2, size=30, trunk="#6b4a3a")),
     (A(6), 3, False, False, lambda h: land.bushes(0, h, _tones("#6fcf68", "#3f9f5a", "#2f7a49"), 12, 3)),
     (B(4), 0, False, True, lambda h: land.ground(-60, h, _tones("#8fdc5e", "#5fb748", "#3f8f3e"), _tones("#c68b5e", "#a86c48",
                                                                                           "#834c44"), 4))),
    lambda: _bamboo("#9fe07a", "#4f9e45", "#3c7a3a"))


def _sunset_sky():
    return land.sun(-40, 110, 46, "#fff1b0", halo=0.45) + land.clouds(5, 21, (-200, -60), colour="#ffd7d0", size=34)


SUNSET = World(
    "Sunset lake", ("#7b62c0", "#e77fa8", "#ffb36b", "#ffe0a0"), _sunset_sky,
    ((B(1), 9, False, False, lambda h: land.clouds(5, 22, (-30, 30), colour="#ffc1c8", opacity=0.8, size=34)),
     (B(2), 4, False, False, lambda h: land.ridge(10, h, 18, "#8d5f9c", 7) + land.canopy(0, h, _tones("#a56aa8", "#7d4d8c", "#5f3a72"),
                                                                         6, 8, size=22, trunk="#5f3a72")),
     (A(6), 3, False, False, lambda h: rect(-264, 4, 528, 40, linear("#f7a07a", "#b86a8e")) + "".join(
         land.wrapped(x, path(f"M-1 {32}V{-14 + (i % 3) * 6}H1V32Z", "#5f3a72")
                      + ellipse(0, -16 + (i % 3) * 6, 2.4, 6, "#7d4d8c")) for i, (x, _) in enumerate(land.scatter(18, 9)))
      + "".join(land.wrapped(x, path("M-10 14H10", **stroke("#ffe0a0", 1.5), opacity=0.6)) for x, _ in
                land.scatter(10, 10))),
     (B(4), 0, False, True, lambda h: land.ground(-60, h, _tones("#9cc96a", "#6f9a4e", "#4f7443"), _tones("#a9785e", "#875a4a",
                                                                                           "#623f3f"), 12))),
    _totem)


def _temple_sky():
    return land.sun(-90, -150, 22, "#fffbe0") + land.clouds(5, 31, (-200, -100), size=26)


TEMPLE = World(
    "Lost temple", ("#7fd8c9", "#c6efdc", "#f7f0c8"), _temple_sky,
    ((A(1), 7, True, True, lambda h: land.vines(h, _tones("#74c94e", "#3f9f5a", "#2f6f45"), 14, 32)),
     (B(2), 5, False, False, lambda h: "".join(land.wrapped(x, path(polygon(
         [(-60 + 10 * step, 64 - 18 * step) for step in range(6)] + [(60 - 10 * step, 64 - 18 * (step + 1))
                                                                      for step in reversed(range(5))]
         + [(60, 64)]), "#8fb7a0") + rect(-8, -42, 16, 14, "#6f9a86")) for x, _ in land.scatter(3, 33, 0.3))
      + land.canopy(20, h, _tones("#8bc9a0", "#6aa889", "#4f8a73"), 7, 34, size=20)),
     (A(6), 3, False, False, lambda h: land.bushes(4, h, _tones("#5fb95a", "#3f8f55", "#2f6f45"), 10, 35) + "".join(
         land.wrapped(x, path(rounded(22, 14, 3, y=22), "#a9a5b8") + path(rounded(22, 4, 2, y=17), "#c9c5d6"))
         for x, _ in land.scatter(4, 36, 0.5))),
     (B(4), 0, False, True, lambda h: land.ground(-60, h, _tones("#8fd06a", "#5fa852", "#3f8246"), _tones("#b7b5c9", "#9a97b0",
                                                                                           "#77738f"), 37,
                                  stones="#ffffff33"))),
    lambda: _stone("#dcdbe6", "#b7b5c9", "#8d87ab"))


def _beach_sky():
    return (land.sun(110, -170, 24, "#fffce0") + rect(-224, 136, 448, 120, linear("#3fb8e8", "#2a8fcf"))
            + "".join(path(f"M{x - 14} {150 + 22 * (i % 4)}h28", **stroke("#ffffff", 2), opacity=0.5)
                      for i, x in enumerate(range(-200, 220, 44))))


BEACH = World(
    "Beach", ("#3f9fe6", "#8fd6f7", "#d9f6ff"), _beach_sky,
    ((B(1), 8, False, False, lambda h: land.clouds(6, 41, (-30, 40), size=30)),
     (B(2), 4, False, False, lambda h: rect(-264, 30, 528, 34, linear("#49c0ea", "#2f98d6")) + land.palms(
         60, _tones("#9be07a", "#5fb95a", "#3f8f55"), "#b77a4d", 5, 42)),
     (A(6), 3, False, False, lambda h: land.bushes(14, h, _tones("#b9e87a", "#86c35e", "#5f9c4e"), 8, 43, size=12) + "".join(
         land.wrapped(x, path("M-5 24Q0 14 5 24Z", "#ffb3a7")) for x, _ in land.scatter(6, 44))),
     (B(4), 0, False, True, lambda h: land.ground(-60, h, _tones("#fff0c0", "#f5d99a", "#e3bd7a"), _tones("#f2d49a", "#e0b97c",
                                                                                           "#c99a62"), 45,
                                  stones="#ffffff66", tufts=False))),
    _palm_trunk)


def _snow_sky():
    return (land.stars(40, 51, (-256, 40)) + land.sun(-100, -160, 16, "#f4f7ff", halo=0.3)
            + at(0, 180, land.ridge(0, 80, 46, "#9fb6e6", 52, ((1, 0.5), (3, 0.35), (5, 0.15))))
            + at(0, 200, land.ridge(0, 60, 30, "#c5d6f5", 53)))


SNOW = World(
    "Snowy peaks", ("#1f2f66", "#3f5ea8", "#8fb0e6"), _snow_sky,
    ((B(1), 11, False, False, lambda h: "".join(path(f"M-264 {y}" + "".join(f"Q{x + 32} {y - 18 * s} {x + 64} {y}" for x, s in
                                                          zip(range(-264, 264, 64), (1, -1) * 5)),
                                   **stroke(colour, 10), opacity=0.35) for y, colour in ((-10, "#7dffc4"), (14, "#c59bff")))),
     (B(2), 1.5, False, False, lambda h: land.ridge(-20, h, 14, "#e3ecff", 54) + land.ridge(-6, h, 10, "#c8d8f5", 55)),
     (B(3), 2.5, False, False, lambda h: land.pines(-40, h, _tones("#4f8a9c", "#3b6f85", "#2a5068"), 8, 56, snow="#ffffff")),
     (B(4), 0, False, True, lambda h: land.ground(-14, h, _tones("#ffffff", "#eef5ff", "#cfdcf5"), _tones("#e8f0ff", "#d3e0f7",
                                                                                           "#b7c8ec"), 57,
                                  stones="#ffffff88", tufts=False))),
    _ice)


def _desert_sky():
    return land.sun(70, -130, 34, "#fff6c8", halo=0.4) + land.clouds(3, 61, (-220, -140), colour="#fff4e0", size=24)


def _cactus(x, height):
    arms = path(f"M0 {-height * 0.5}H-10V{-height * 0.75}", **stroke("#4f9e45", 6)) + path(
        f"M0 {-height * 0.35}H10V{-height * 0.6}", **stroke("#4f9e45", 6))
    return at(x, 32, path(f"M0 0V{-height}", **stroke("#3f8a3e", 9)), arms, path(f"M-1 0V{-height + 3}",
                                                                                   **stroke("#74c94e", 3)))


DESERT = World(
    "Desert", ("#ffb25e", "#ffd68a", "#fff0c4"), _desert_sky,
    ((B(1), 4, False, False, lambda h: "".join(land.wrapped(x, path(f"M-50 64V{-20 + 10 * (i % 2)}Q-46 {-30 + 10 * (i % 2)} -30 "
                                                  f"{-30 + 10 * (i % 2)}H30Q46 {-30 + 10 * (i % 2)} 50 "
                                                  f"{-20 + 10 * (i % 2)}V64Z", "#e08a5e")
                                              + path(f"M-40 {-8 + 10 * (i % 2)}H40", **stroke("#c96f4e", 3)))
                              for i, (x, _) in enumerate(land.scatter(3, 62, 0.4)))),
     (B(2), 3.8, False, False, lambda h: land.dunes(10, h, _tones("#ffe0a0", "#f5c57a", "#e8a868"), 63)),
     (A(6), 2.8, False, False, lambda h: "".join(_cactus(x, c.uniform(22, 40)) for x, c in land.scatter(4, 64, 0.6)) + "".join(
         land.wrapped(x, ellipse(0, 28, 10, 5, "#c98a62")) for x, _ in land.scatter(5, 65))),
     (B(4), 0, False, True, lambda h: land.ground(-54, h, _tones("#ffe3a8", "#f2c98a", "#dcab6a"), _tones("#e8b47a", "#d09a62",
                                                                                           "#b07a4e"), 66,
                                  stones="#ffffff44", tufts=False))),
    _sandstone)


def _night_sky():
    return (land.stars(70, 71, (-256, 120)) + land.sun(90, -150, 22, "#fff8d8", halo=0.3)
            + circle(98, -154, 19, "#e9e2c0", opacity=0.35))


NIGHT = World(
    "Night jungle", ("#141638", "#2b2f6e", "#4f4f96"), _night_sky,
    ((A(1), 0, True, False, lambda h: land.stars(30, 72, (-30, 30), colour="#fff6c8")),
     (B(2), 0, True, False, lambda h: land.clouds(4, 73, (-40, 30), colour="#5d5f9e", opacity=0.7, size=36)),
     (B(3), 2.5, False, False, lambda h: land.canopy(-10, h, _tones("#3b4a7a", "#2b3866", "#1f2a52"), 9, 74, size=28, trunk="#1f2a52")),
     (A(2), 1.6, False, False, lambda h: land.bushes(0, h, _tones("#2f5a5f", "#204548", "#163536"), 12, 75) + "".join(
         land.wrapped(x, circle(0, c.uniform(-28, 0), 2.2, "#fff27a") + circle(0, 0, 0, "none"))
         for x, c in land.scatter(8, 76, 1.0))),
     (B(4), 0, False, True, lambda h: land.ground(-14, h, _tones("#3f7a5a", "#2f5f4a", "#22473a"), _tones("#4a3a4f", "#3a2d40",
                                                                                           "#2a2030"), 77))),
    _lantern_pole)


def _sky_heavens():
    return (land.sun(-90, -170, 24, "#fffbe8") + land.clouds(6, 81, (-220, 60), size=28)
            + path("M-224 60Q0-140 224 60", **stroke("#ff9aa8", 8), opacity=0.35)
            + path("M-224 72Q0-128 224 72", **stroke("#ffe27a", 8), opacity=0.35)
            + path("M-224 84Q0-116 224 84", **stroke("#8fe0c0", 8), opacity=0.35))


def _islands(h):
    drawing = ""
    for x, chance in land.scatter(3, 82, 0.5):
        y = chance.uniform(-30, 10)
        rock = path(f"M-36 {y}H36L14 {y + 30}L0 {y + 44}L-14 {y + 30}Z", "#b7a0c9")
        turf = path(rounded(76, 10, 5, y=y), "#8fdc8a")
        trees = land.canopy(y - 6, y, _tones("#a9e89a", "#74c94e", "#4f9e5a"), 1, int(x) + 300, size=12)
        drawing += land.wrapped(x, rock + turf) + trees
    return drawing


SKY = World(
    "Sky kingdom", ("#8fcaff", "#c7e6ff", "#fdf1ff"), _sky_heavens,
    ((A(1), 7, False, True, lambda h: land.clouds(3, 83, (-10, 10), opacity=0.45, size=40)),
     (B(2), 2, False, False, lambda h: land.clouds(7, 84, (0, 40), colour="#eaf2ff", opacity=0.9, size=34)),
     (B(3), 2, False, False, _islands),
     (A(2), 1.6, False, False, lambda h: land.clouds(9, 85, (4, 20), size=26)),
     (B(4), 0, False, True, lambda h: land.ridge(-14, h, 4, "#ffffff", 86, ((6, 0.6), (11, 0.4))) + land.ridge(
         0, h, 3, "#e3ecff", 87, ((4, 0.6), (9, 0.4))))),
    _marble)

WORLDS = (JUNGLE, SUNSET, TEMPLE, BEACH, SNOW, DESERT, NIGHT, SKY)

PICTURES = [picture for number, world in enumerate(WORLDS, 1) for picture in (
    Picture(f"_imgKY/KYshWD_bs{number}", world.base), Picture(f"_imgKY/KYshWD_bg{number}", world.bands))]
