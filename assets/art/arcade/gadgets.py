"""The working parts of the machines, and the fittings round them. Each fills one cell."""

from levels.joins import SIDES

from ..kit.palette import GOLD, GREEN, INK, LINE, PINK, RED, STONE, TEAL, THIN, WHITE, WOOD, mix
from ..kit.shapes import mass, oval, rounded
from ..kit.svg import at, circle, clipped, linear, path, rect, stroke
from . import prizes
from .paint import CANVAS, GLASS, HOLLOW, PAW, gleam

_TURNS = {"up": 0, "right": 90, "down": 180, "left": 270}


def reel():
    drum = linear(CANVAS.shadow, WHITE, WHITE, WHITE, CANVAS.shadow)
    return path(rounded(40, 40, 5), drum, **LINE)


def coin_in(used):
    """It shows the chip that it takes, and lights up once the chip is in."""
    slit = path(rounded(21, 5.5, 2.7, y=8), GOLD.light if used else HOLLOW, **THIN)
    chip = at(0, 3 if used else -6, prizes.slot_chance(), scale=0.68)
    return mass(rounded(30, 36, 7), GREEN if used else STONE, depth=2.4) + slit + clipped("M-15-19H15V8H-15Z", chip)


def button(pressed):
    top = 3 if pressed else -3
    tone = RED._replace(light=RED.base, base=RED.shadow) if pressed else RED
    side = path(f"M-12.5 {top}V4A12.5 11 0 0 0 12.5 4V{top}Z", RED.shadow, **LINE)
    cap = mass(oval(12.5, 11.5, y=top), tone, depth=0) + path(rounded(9, 9, 2, y=top), CANVAS.light)
    return mass(oval(16, 14.5, y=4), STONE, depth=2) + side + cap + ("" if pressed else gleam(-7, -9, 0.6))


def knob(step):
    """Four steps make half a turn, after which the handle looks as it did."""
    dots = "".join(at(0, 0, circle(0, -13, 1.3, GOLD.shadow), turn=turn) for turn in range(0, 360, 45))
    handle = mass(rounded(29, 9.5, 4.7), CANVAS, depth=2) + circle(0, 0, 2.4, RED.base, **stroke(INK, 0.9))
    return mass(oval(17, 17), GOLD, dots, depth=2.4) + at(0, 0, handle, turn=45 * step)


def hatch(way=None):
    """Shut, with an arrow for the `way` that prizes go; without a way, open."""
    mouth = "M-14 15V-3A14 12 0 0 1 14-3V15Z"
    frame = mass("M-18 18V-3A18 15.5 0 0 1 18-3V18Z", GOLD, depth=2)
    if way is None:
        return frame + path(mouth, HOLLOW, **THIN) + clipped(mouth, rect(-14, -16, 28, 8, STONE.base, **THIN))
    arrow = at(0, 2, path("M0-7L7 0H3V6H-3V0H-7Z", STONE.shadow, **stroke(STONE.shadow, 1)), turn=_TURNS[way])
    return frame + mass(mouth, STONE, arrow, depth=2, line=THIN)


def knob_box():
    rivets = "".join(circle(x, y, 1.3, GOLD.light) for x in (-15.5, 15.5) for y in (-15.5, 15))
    return mass(rounded(40.5, 40.5, 6), RED, rivets, depth=2)


def tube(join):
    """A glass pipe that runs out of the cell on the sides in `join`."""
    line = "M0 0h.01" + "".join(f"M0 0L{30 * x} {30 * y}" for x, y in SIDES if (x, y) in join)
    coats = ((INK, 41), (TEAL.light, 38), (mix(GLASS, TEAL.shadow, 0.4), 33), (mix(GLASS, TEAL.shadow, 0.2), 22))
    return "".join(path(line, **stroke(colour, width)) for colour, width in coats)


def socket():
    """Marks each place where a board may be, since a hidden board has to be found by tapping."""
    recess = path(rounded(36, 36, 6), HOLLOW, fill_opacity=0.4, stroke_opacity=0.4, **stroke(WHITE, 1))
    return recess + at(0, -1, path(PAW, WHITE, fill_opacity=0.2), scale=0.8)


def cushion():
    """On a ledge: for a capsule on show, or for a burst one to land on."""
    pillow = "M-16 7Q0 4 16 7Q14 11 17 15Q0 17.5-17 15Q-14 11-16 7Z"
    return mass(rounded(40, 5, 2, y=17.8), WOOD, depth=1.6, line=THIN) + mass(pillow, PINK, depth=2.4, line=THIN)


def shelf():
    """A plank along the top of the cell."""
    bracket = mass("M-4-13H4V-8Q4-2-4 0Z", WOOD, depth=2, line=THIN)
    return rect(-22, -12, 44, 5, HOLLOW, opacity=0.3) + bracket + mass(rounded(60, 8, 0, y=-16.3), WOOD, depth=2.4)
