"""The rabbit that harvests, seen from the side and looking right; the game mirrors it to face left.

A row of its sheet: two hops, standing, hit, two bites, four empty frames, two frames of cheering.
"""

from dataclasses import dataclass

from ..characters.bunny import head
from ..characters.marks import little_star
from ..kit.palette import BLUE, GREEN, ORANGE, PINK, THIN, Tone
from ..kit.shapes import cord, ground_shadow, mass, oval
from ..kit.svg import at, ellipse, path
from .sheets import CELL, play_sheet

# Rig units: about 58 across, feet on y = 23. This fits the rig into a 42-point cell with a margin.
TO_CELL = 0.63
_SWEEP = 9  # Degrees.
_LOWER = 5  # Rig units: the ears reach higher above the centre than the feet below it.


@dataclass(frozen=True)
class Coat:
    fur: Tone
    scarf: str


CARAMEL = Coat(Tone("#fff0d6", "#f2c891", "#cf9371"), GREEN.base)
SNOW = Coat(Tone("#ffffff", "#fbf1f4", "#dccce6"), PINK.base)
SKY = Coat(Tone("#f4f7ff", "#d4dff7", "#a6afdc"), BLUE.base)

# By sheet: the free edition's, then the two paid editions' on one sheet.
SHEETS = {"_Tbak_chr1": (CARAMEL,), "_Tbak_chr2": (SNOW, SKY)}


@dataclass(frozen=True)
class Pose:
    """Offsets from standing, in rig units and degrees."""

    lift: float = 0  # The whole figure over the ground.
    stretch: float = 0  # Of the body along its length; negative crouches.
    lean: float = 0
    nod: float = 0
    ears: tuple = (-20, -4)  # Angles from upright, the far ear first.
    eyes: str = "open"
    mouth: str = "smile"
    reach: float = 0  # Of the hind foot behind the body.
    paws: str = "down"  # "down", "holding" or "up".
    carrot: int = 0  # Bites taken, from 1; 0 holds none.
    stars: bool = False


# Crouched to spring, with the ears swept back; then stretched out in the air.
HOP = (Pose(stretch=-0.13, lean=9, nod=3, ears=(4, 18), reach=-2),
       Pose(lift=4.5, stretch=0.12, lean=-10, nod=-1, ears=(-40, -26), reach=6, mouth="laugh"))
STAND = Pose()
HIT = Pose(lift=1, stretch=-0.05, lean=6, nod=2, ears=(-70, 52), eyes="crossed", mouth="wail", reach=3, stars=True)
EAT = (Pose(nod=2, ears=(-16, 2), eyes="happy", mouth="laugh", paws="holding", carrot=1),
       Pose(stretch=-0.03, nod=3.5, ears=(-10, 10), eyes="shut", mouth="chew", paws="holding", carrot=2))
CHEER = (Pose(lift=2, ears=(-18, 6), eyes="happy", mouth="laugh", paws="up"),
         Pose(lift=4, stretch=0.06, lean=-4, ears=(-40, -22), eyes="happy", mouth="laugh", paws="up", reach=3))

# Frames 1 to 12 of a row; None stays empty.
ROW = (*HOP, STAND, HIT, *EAT, None, None, None, None, *CHEER)


def _carrot(bites):
    """Held upright by its leaves' end, with the bites taken out of its tip."""
    length = 13 - 3 * bites
    root = mass(f"M-2.6 0Q-2.2 {length * 0.7:.1f} 0 {length:.1f}Q2.2 {length * 0.7:.1f} 2.6 0Z",
                Tone("#ffb36b", ORANGE.base, "#dc6235"), depth=1, line=THIN)
    leaves = path("M0 0Q-3-4-2-7M0 0Q0-5 1.5-8M0 0Q3-3 4-5", **THIN, fill="none")
    tops = path("M0 0Q-3-4-2-7M0 0Q0-5 1.5-8M0 0Q3-3 4-5", stroke=GREEN.base, stroke_width=1.6,
                stroke_linecap="round", fill="none")
    return leaves + tops + root


def _body(coat, pose):
    fur = coat.fur
    squash = (1 + pose.stretch, 1 - 0.6 * pose.stretch)
    haunch = mass(oval(9.5, 8.5, -6, 13), fur, depth=2.2)
    foot = at(-5 - pose.reach, 21 - 0.3 * pose.lift, mass(oval(7.5, 2.6), fur, depth=1.2, line=THIN))
    far_foot = at(-2 - pose.reach, 21.5, mass(oval(6.5, 2.3), Tone(fur.base, fur.shadow, fur.shadow), depth=0,
                                                line=THIN))
    chest = mass("M-12 8C-12-2-4-5 4-4C11-3 13 4 11 12C9 19 2 21-4 21C-10 21-12 15-12 8Z", fur,
                 ellipse(4, 12, 5, 6.5, fur.light, opacity=0.7), depth=3)
    tail = at(-15, 8, mass("M-4-1C-5-5 0-6 2-3C5-4 6 1 3 3C2 6-3 5-4 2Z", Tone("#ffffff", fur.light, fur.shadow),
                           depth=1.2))
    scarf = cord("M-2-2Q4 1 10-1.5", coat.scarf, 3.2) + cord("M1-1Q-1 4 1 7", coat.scarf, 2.4)
    return (far_foot + tail + at(0, 0, haunch, chest, scale=squash) + foot + scarf)


def _paws(coat, pose):
    fur = coat.fur
    if pose.paws == "up":
        return cord("M6 4Q14 2 19-4", fur.base, 3.8) + at(19.5, -5, mass(oval(2.8, 2.8), fur, depth=0.6, line=THIN))
    if pose.paws == "holding":
        carrot = at(15, 5, _carrot(pose.carrot), turn=-60, scale=1.3)
        return carrot + cord("M5 7Q10 8 13 4", fur.base, 3.8) + at(13.5, 3.5, mass(oval(2.6, 2.4), fur, depth=0.6,
                                                                                      line=THIN))
    return mass(oval(3.2, 2.4, 7, 20.5), fur, depth=0.8, line=THIN) + mass(oval(3, 2.3, 3, 21), fur, depth=0.8,
                                                                          line=THIN)


def _swept(ears):
    """The ears lean back a little from the pose's angles, so that the big head keeps their tips inside the cell."""
    return tuple(angle - _SWEEP for angle in ears)


def rabbit(coat, pose):
    """The whole rabbit, about 50 units long, standing on y = 23."""
    skull = at(6, -7 + pose.nod, head(coat.fur, pose.eyes, pose.mouth, _swept(pose.ears), turned=3.5), scale=1.14)
    figure = at(0, -pose.lift, at(0, 23, at(0, -23, _body(coat, pose), skull, _paws(coat, pose)), turn=pose.lean))
    marks = (little_star(-8, -26, 1.2, 15) + little_star(15, -24, 0.9, -20)) if pose.stars else ""
    return ground_shadow(-1, 23, 17 - 0.8 * pose.lift, 3.6) + figure + marks


def _row(coat):
    return {frame: at(0, _LOWER * TO_CELL, rabbit(coat, pose), scale=TO_CELL) for frame, pose in enumerate(ROW, 1) if pose}


def _sheet(coats):
    frames = {}
    for number, coat in enumerate(coats):
        frames |= {12 * number + frame: drawing for frame, drawing in _row(coat).items()}
    return CELL.cells(frames)


PICTURES = [play_sheet(suffix, lambda coats=coats: _sheet(coats)) for suffix, coats in SHEETS.items()]
