"""Booths, their signs, and the bodies of the machines. Each is drawn about the middle of its block of tiles."""

from ..characters import bunny, monkey, sheep, wolf
from ..characters.marks import little_star
from ..interface.lettering import word
from ..kit.palette import BLUE, GOLD, INK, LINE, ORANGE, PINK, RED, TEAL, THIN, VIOLET, WHITE, WOOD, mix
from ..kit.shapes import cord, mass, oval, rounded, star
from ..kit.svg import at, clipped, path, rect, stroke
from .paint import CANVAS, GLASS, HOLLOW, gleam, lamp, pennant, repeated, stripes

_BOOTH_TONES = (RED, TEAL, ORANGE, BLUE)
_SIGN_WORDS = {"ASlt": "LUCKY", "AGsp": "TWIST", "ABln": "POP!", "APaw": "SMASH"}


def _awning(tone):
    """Its stripes come round every cell, so that the middle column can repeat."""
    def flap(index):
        outline = f"M{21 * index - 10.5} -24h21v8a10.5 10 0 0 1-21 0Z"
        return mass(outline, CANVAS if index % 2 else tone, depth=2.6, line=THIN)

    roof = "M-52.5-24Q-40-36-34-54H34Q40-36 52.5-24Z"
    cloth = path(roof, CANVAS.base) + clipped(roof, stripes(tone.base, 42), rect(-60, -54, 120, 7, WHITE, opacity=0.25))
    return (rect(-21, -24, 42, 24, HOLLOW, opacity=0.3) + "".join(map(flap, range(-2, 3))) + cloth + path(roof, **LINE)
            + cord("M-52-24H52", GOLD.base, 3) + cord("M-34-54H34", GOLD.base, 3)
            + repeated(lamp(10.5, -24, 2.4) + lamp(-10.5, -24, 2.4), 42))


def _booth(tone):
    """Three cells by four: roof, awning, posts, counter."""
    twist = "".join(path(f"M-8 {y}l16-9v10l-16 9Z", tone.base) for y in range(-42, 64, 21))
    post = mass(rounded(12, 90, 0, y=15), CANVAS, twist, rect(2.5, -40, 4, 110, HOLLOW, opacity=0.18), depth=0)
    front = mass(rounded(72, 30, 2, y=64), CANVAS, stripes(tone.base, 21), rect(-40, 50, 80, 6, HOLLOW, opacity=0.25))
    counter = path(rounded(84, 9, 4, y=79), HOLLOW, opacity=0.2) + front + mass(rounded(82, 10, 3, y=47.8), WOOD)
    flags = "".join(at(0, 0, pennant(34, -55, GOLD), scale=(side, 1)) for side in (-1, 1))
    return at(-27, 0, post) + at(27, 0, post) + counter + flags + _awning(tone)


def booths():
    return [_booth(tone) for tone in _BOOTH_TONES]


def sign(game):
    """Five cells by one."""
    plate = mass(rounded(168, 39, 17), GOLD, depth=2) + path(rounded(158, 31, 13.5, y=-0.4), HOLLOW, **THIN)
    stars = "".join(little_star(side * 66, 0, 2, side * 12) for side in (-1, 1))
    return plate + stars + word(_SIGN_WORDS[game], GOLD, PINK, TEAL, ORANGE, BLUE, height=18, width=112, halo=None)


def tray(y=0, tone=RED):
    """The foot of a machine, where prizes line up."""
    return (mass(rounded(124, 40, 7, y=y), tone, depth=3) + path(rounded(114, 31, 6, y=y - 1), HOLLOW, **THIN)
            + path(rounded(111, 9, 3, y=y + 9), mix(HOLLOW, tone.shadow, 0.55)))


def _cabinet(tone, mascot):
    """Three cells by three: the mascot; coin slot, reel and button; the tray."""
    arch = "M-52-20Q-50-57 0-57T52-20Z"
    rays = "".join(at(0, -20, path("M0 0L-7-70H7Z", GOLD.light), turn=turn) for turn in range(-72, 73, 24))
    lamps = "".join(lamp(side * x, y) for side in (-1, 1) for x, y in ((50, -31), (41, -46), (25, -54)))
    return (mass(arch, GOLD._replace(light=GOLD.base, base=ORANGE.base), rays, depth=0)
            + cord(arch[:-1], tone.base, 6) + lamps + mass(rounded(122, 58, 9, y=4), tone)
            + at(0, -38, mascot, scale=1.08) + tray(41.5, tone) + path(rounded(48, 46, 8), GOLD.base, **LINE))


def cabinets():
    mascots = ((RED, sheep.head()), (BLUE, wolf.head()), (PINK, at(0, 4, bunny.head(), scale=0.95)),
               (TEAL, monkey.head(monkey.RINGER)))
    return [_cabinet(tone, mascot) for tone, mascot in mascots]


def _jar(tone):
    """Three cells by five: nine capsules under glass, the knob, the tray. The middle column is the chute."""
    glass = rounded(124, 128, 20, y=-39)
    chute = path(rounded(40, 150, 0, y=-39), WHITE, fill_opacity=0.6, **stroke(tone.base, 1.6))
    shine = path("M-54-40V-80Q-54-95-40-96", **stroke(WHITE, 3.4))
    badges = "".join(at(x, 43, path(star(10, 5), GOLD.base, **THIN), turn=x / 3) for x in (-39, 39))
    return (path(glass, mix(GLASS, TEAL.light, 0.3), fill_opacity=0.9) + clipped(glass, chute) + shine
            + path(glass, **LINE) + mass(rounded(84, 6, 3, y=-101), tone, depth=1.6)
            + mass("M-54 21H54L59 68H-59Z", tone) + cord("M-55 22H55", GOLD.base, 3) + badges + tray(83.5, tone))


def jars():
    return [_jar(RED), _jar(VIOLET)]


def bunting():
    flags = (at(x, y, path("M-5.5 0H5.5L0 14Z", tone.base, **THIN), turn=-x)
             for x, y, tone in ((-14, -15.3, RED), (0, -12.5, GOLD), (14, -15.3, TEAL)))
    return path("M-21-18Q0-6 21-18", **stroke(INK, 1.3)) + "".join(flags)


def trinkets():
    """Things that stand about a fair, a cell each: popcorn, a drum, a ball, candyfloss and two soft toys."""
    corn = "".join(mass(oval(4.6, 4.4, x, y), CANVAS, depth=1.6, line=THIN)
                   for x, y in ((-3, -10), (4, -11), (-8, -5), (8, -5), (0, -5)))
    zigzag = path("M-15 2l5 14l5-14l5 14l5-14l5 14l5-14", **stroke(GOLD.light, 1.6))
    ball = mass(oval(13.5, 13.5), RED, at(1, -1, path(star(10, 4.6), GOLD.light), turn=15)) + gleam(-7, -7, 0.7)
    floss = "M-4 3C-15 3-14-7-9-9C-9-18 3-19 6-13C15-13 15 3 4 3Z"
    return [corn + mass("M-12-3H12L9 20H-9Z", CANVAS, stripes(RED.base, 8, 16), depth=0),
            mass(rounded(30, 20, 3, y=9), BLUE, zigzag) + mass(oval(15, 4.6, y=-1), CANVAS, depth=1.4),
            at(0, 6, ball),
            mass("M-4 0H4L0 20Z", CANVAS, depth=0) + mass(floss, PINK) + mass(rounded(15, 8, 2, y=16), TEAL, depth=2),
            at(0, 4, sheep.sheep(sheep.PINK_BREED, shadow=False), scale=0.68),
            at(0, 4, sheep.sheep(sheep.YELLOW, shadow=False), scale=(-0.68, 0.68))]
