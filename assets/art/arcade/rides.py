"""The skyline. Each ride stands on the origin."""

import math

from ..characters import sheep
from ..characters.marks import little_star
from ..kit.palette import BLUE, GOLD, GREEN, INK, LINE, ORANGE, PINK, RED, TEAL, THIN, VIOLET, WOOD
from ..kit.shapes import cord, mass, oval, polygon, rounded
from ..kit.svg import at, circle, clipped, define, element, group, path, rect
from .paint import CANVAS, HOLLOW, lamp, pennant, stripes

_CARS = (RED, GOLD, TEAL, PINK, BLUE, ORANGE, GREEN, VIOLET)


def hazy(ride):
    """Lifts the darks, so that a ride stays behind whatever is in play."""
    matrix = ".64 0 0 0 .28 0 .64 0 0 .27 0 0 .6 0 .38 0 0 0 1 0"
    return group(ride, filter=define("filter", element("feColorMatrix", values=matrix),
                                     color_interpolation_filters="sRGB"))


def _canopy(y, reach, height, tone, gores=7):
    """A pointed, striped roof whose scalloped hem is at `y`."""
    outline = f"M{-reach} 0Q{-reach * 0.3} {-height * 0.35} 0 {-height}Q{reach * 0.3} {-height * 0.35} {reach} 0Z"
    width = 2 * reach / gores
    lefts = [index * width - reach for index in range(gores)]
    cloth = (path(f"M{left} 0Q{left * 0.3} {-height * 0.35} 0 {-height}"
                  f"Q{(left + width) * 0.3} {-height * 0.35} {left + width} 0Z", tone.base) for left in lefts[::2])
    hem = (mass(f"M{left} 0h{width}v3a{width / 2} {width * 0.4} 0 0 1 {-width} 0Z", CANVAS if index % 2 else tone,
                depth=2, line=THIN) for index, left in enumerate(lefts))
    return at(0, y, pennant(0, 2 - height, GOLD), *hem, path(outline, CANVAS.base), *cloth, path(outline, **LINE),
              cord(f"M{-reach} 0H{reach}", GOLD.base, 2))


def _round(radius, count):
    return [(radius * math.sin(math.tau * index / count), -radius * math.cos(math.tau * index / count))
            for index in range(count)]


def _gondola(x, y, tone, has_rider):
    rider = at(0, 15, sheep.head(), scale=0.55) if has_rider else ""
    return at(x, y, path("M-11 6V20M11 6V20", **THIN), rider, mass("M-14 7Q0-9 14 7Z", tone, depth=2, line=THIN),
              mass("M-15 19H15Q14 33 0 33T-15 19Z", tone, line=THIN))


def wheel():
    rim = _round(106, 8)
    spokes = "".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in _round(106, 16))
    turning = (cord(spokes, CANVAS.base, 1.8, 0.8), cord(oval(66, 66), TEAL.base, 3),
               cord(oval(106, 106), PINK.base, 6), *(lamp(x, y) for x, y in _round(106, 32) + _round(66, 16)))
    cars = (_gondola(x, y, tone, index % 2) for index, ((x, y), tone) in enumerate(zip(rim, _CARS)))
    return (at(0, -172, *turning) + cord("M-58 0L0-172L58 0", VIOLET.base, 8)
            + at(0, -172, *cars, mass(oval(17, 17), GOLD), little_star(0, 0, 3, colour=RED.base))
            + mass(rounded(150, 16, 4, y=-6), CANVAS, stripes(VIOLET.base, 20)))


def big_top():
    door = path("M0-66Q-8-24-30 1H30Q8-24 0-66Z", HOLLOW, **LINE)
    drapes = "".join(at(0, 0, mass("M0-70Q8-24 30 1H40Q34-40 14-70Z", GOLD), scale=(side, 1)) for side in (-1, 1))
    return (mass("M-88-80H88L96 1H-96Z", CANVAS, stripes(RED.base, 38, 100), rect(-99, -80, 198, 22, INK, opacity=0.2))
            + door + at(0, -13, sheep.head(), scale=0.8) + drapes + _canopy(-80, 101, 104, RED, 9)
            + at(0, -112, mass(oval(14, 14), BLUE), little_star(0, 0, 2.8)))


def carousel():
    mounts = (cord(f"M{x}-90V-14", GOLD.base, 2.4) + at(x, y, sheep.sheep(breed, shadow=False), scale=0.72)
              for x, y, breed in ((-50, -40, sheep.PINK_BREED), (0, -52, sheep.PLAIN), (50, -38, sheep.BLUE_BREED)))
    return (mass(rounded(44, 80, 0, y=-52), VIOLET, stripes(VIOLET.shadow, 14, 28), depth=0) + "".join(mounts)
            + mass(rounded(152, 17, 5, y=-7), TEAL) + "".join(lamp(x, -8) for x in range(-63, 64, 18))
            + _canopy(-94, 80, 54, PINK))


def helter_skelter():
    tower = "M-18-184H18L30 1H-30Z"
    slides = (cord(f"M{-reach} {y}Q{-reach + 8} {y + 20} {reach + 2} {y + 30}", GOLD.base, 8)
              for reach, y in ((22, -160), (25, -116), (28, -72)))
    bands = "".join(rect(-40, y, 80, 22, BLUE.base) for y in range(-162, 0, 44))
    return (mass(tower, CANVAS, bands, path("M10-184H40V2H17Z", INK, opacity=0.15), depth=0) + "".join(slides)
            + path("M-10 1V-14a10 10 0 0 1 20 0V1Z", HOLLOW, **LINE) + _canopy(-186, 30, 42, RED, 5))


def coaster():
    def height(x):
        return -72 - 42 * math.cos((x + 62) / 25) * math.exp(-((x + 62) / 210) ** 2) + x * 0.1

    track = [(x, height(x)) for x in range(-140, 141, 4)]
    under = polygon([(-140, 1), *track, (140, 1)])
    trestle = "".join(f"M{x}-140V2" for x in range(-140, 141, 20))
    trestle += "".join(f"M-140 {y}H140" for y in range(-110, 0, 24))
    car = at(0, -17, sheep.head(), scale=0.55) + mass("M-13-13H14Q15-2 8-2H-10Q-14-2-13-13Z", TEAL, line=THIN)
    train = (at(x, height(x) - 2, car, turn=math.degrees(math.atan(height(x + 0.5) - height(x - 0.5))))
             for x in (-82, -60, -39))
    return (clipped(under, cord(trestle, CANVAS.base, 2.4, 0.8)) + cord(polygon(track).removesuffix("Z"), RED.base, 5)
            + "".join(train) + pennant(92, height(92) - 3, GOLD))


def kiosk():
    return (mass(rounded(58, 66, 2, y=-32), CANVAS, stripes(GREEN.base, 16, 32), depth=0)
            + path(rounded(42, 30, 4, y=-43), HOLLOW, **LINE) + at(0, -38, sheep.head(sheep.BROWN), scale=0.75)
            + mass(rounded(64, 7, 3, y=-26), WOOD, depth=2) + _canopy(-68, 38, 36, GREEN, 5))


def striker():
    """Try your strength."""
    marks = "".join(rect(-7, y, 14, 16, tone.base) for y, tone in zip(range(-88, 0, 16), (RED, ORANGE, GOLD, GREEN)))
    return (mass(rounded(13, 96, 3, y=-52), CANVAS, marks, depth=0) + mass(oval(12, 12, y=-108), GOLD)
            + circle(0, -108, 2.6, INK) + mass(rounded(34, 12, 4, y=-5), BLUE))
