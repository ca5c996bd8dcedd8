"""The play screen's read-outs: a plate that keeps a number legible over any ground, and a sign that says what it
counts. The plate is one pill, which the game cuts into two caps and a middle that it stretches to fit the number."""

from ..characters import mole, puncher, wolf
from ..characters.pose import Pose, View
from ..characters.sheep import PLAIN, head
from ..effects.melon import melon
from ..kit.palette import GOLD, GREEN, INK, ORANGE, RED, THIN, WHITE, WOOL
from ..kit.shapes import mass, oval, rounded
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, path, stroke
from ..worlds import items
from . import pictograms, props
from .mascots import runner
from .vignettes import CHEER

PLATE = Grid(96, 48)  # Cut again on Grid(24, 48): its frames 1, 2 and 4 are the left cap, the middle and the right cap.
SIGNS = Grid(48, 48)
FIRST_SIGN = 11  # The second row of the sheet.
_PLATE_HEIGHT = 40
_PLATE_SHADE = "#2b1a33"


def plate():
    """Dark and half clear, with a plum rim and a faint sheen along its top."""
    body = rounded(92, _PLATE_HEIGHT, _PLATE_HEIGHT / 2)
    sheen = rounded(80, 9, 4.5, y=-11)
    return (path(body, _PLATE_SHADE, fill_opacity=0.62) + path(sheen, WHITE, fill_opacity=0.12)
            + path(body, **stroke(INK, 2.2)))


def clock():
    """An alarm clock: how long is left, or how long it has taken."""
    bells = "".join(at(side * 9.5, -13.5, mass(oval(5.5, 4.5), GOLD, depth=1.5), turn=side * 30) for side in (-1, 1))
    feet = path("M-9 12L-12 17M9 12L12 17", **stroke(INK, 3))
    ticks = "".join(at(0, 0, path("M0-10.5V-8.5", **stroke(INK, 1.6)), turn=turn) for turn in range(0, 360, 90))
    face = mass(oval(11.5, 11.5, 0, 1), WOOL, ticks, depth=0, line=THIN)
    hands = path("M0 1V-6.5M0 1L5 3.5", **stroke(INK, 2)) + circle(0, 1, 1.6, RED.base)
    return feet + bells + mass(oval(15.5, 15.5, 0, 1), RED, depth=3) + at(0, 0, face) + hands


def sheep():
    """Sheep gathered, caught or saved."""
    return at(0, 2, head(PLAIN, View.FRONT, CHEER), scale=1.05)


def grass():
    """Grass eaten."""
    return at(-7, 12, props.long_grass(), scale=1.15) + at(7, 13, props.long_grass(), scale=(-1.25, 1.25))


def sprint():
    """Steps run."""
    return at(0, 0, runner(), scale=0.95)


def melons():
    """Wolves hit."""
    return at(-2, 3, melon(), turn=-18, scale=1.1)


def punches():
    """Moles punched."""
    return at(-2, 0, puncher.glove(0, 0, turn=-20, size=2.6))


def wolves():
    """The wave of wolves that comes in."""
    return at(0, 2, wolf.head(wolf.GREY, View.FRONT, Pose(mouth="laugh")), scale=0.9)


def moles():
    """The wave of moles that rises."""
    return at(0, -2, mole.mole(), scale=0.72)


def place():
    """The place in a race."""
    return at(0, 1, pictograms.trophy(), scale=1.45)


def crops():
    """Crops left: a cabbage, with a carrot leaning on it."""
    return at(6, 5, items.cabbage(GREEN), scale=0.82) + at(-6, -1, items.root(ORANGE), turn=-14, scale=1.15)


SIGN_DRAWINGS = (clock, sheep, grass, sprint, melons, punches, wolves, moles, place, crops)


def sheet(signs):
    """The plate and the signs that a family's modes show, by frame; frames that no mode uses stay empty."""
    return PLATE.cell(1, plate()) + SIGNS.cells({frame: draw() for frame, draw in signs.items()})


def sign_frame(draw):
    """Of the 48-point grid: the signs follow one another in the order that the game numbers them."""
    return FIRST_SIGN + SIGN_DRAWINGS.index(draw)


PICTURES = [Picture("_imgYRBlia/YRBliashGP_hud", lambda: sheet({sign_frame(draw): draw for draw in SIGN_DRAWINGS}))]
