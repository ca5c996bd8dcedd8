"""The sheep on its hind legs, in boxing gloves."""

from dataclasses import dataclass, replace

from ..kit.palette import GOLD, RED, THIN, WHITE, Tone
from ..kit.shapes import cloud, cord, ground_shadow, mass, rounded
from ..kit.svg import at, ellipse, path, stroke
from . import sheep
from .marks import MARKS
from .pose import Pose, View

_SOOT = Tone("#8d849b", "#6b637e", "#4c4460")


@dataclass(frozen=True)
class Stance:
    """Gloves are (x, y, turn, size), feet (x, y); it faces right."""

    face: Pose
    lead: tuple = (17, 7, -50, 1)
    rear: tuple = (-3, 11, -35, 1)
    feet: tuple = ((-9, 23), (4, 23))
    shift: float = 0  # Of the head, to the right.
    streaks: str = ""
    scorched: bool = False


_READY = Pose(eyes="glare")
_SHOUT = Pose(eyes="glare", mouth="laugh", ears=-25, tilt=6)
_GRIT = Pose(eyes="glare", mouth="grit", ears=-15, tilt=10, nod=2)
_LUNGE = ((-17, 22), (3, 23))
_RUSH = "M-26-6h7M-27 2h6M-26 10h5"

STANCES = (
    Stance(_READY),
    Stance(replace(_READY, nod=1.5, ears=10), (16, 10, -40, 1), (-2, 12, -50, 1)),
    Stance(_GRIT, (19, 11, -10, 1), (-13, 11, 150, 0.9), ((-19, 18), (7, 22)), 3, _RUSH),
    Stance(_GRIT, (19, 12, 0, 1), (5, 14, -10, 0.9), ((-17, 21), (-6, 22)), 3, _RUSH),
    Stance(_SHOUT, (18, 7, 0, 1.4), (-12, 11, -60, 0.9), _LUNGE, -4, "M6 18h10"),
    Stance(replace(_SHOUT, tilt=-10), (19, -12, -72, 1.3), (-10, 12, -30, 0.9), ((-12, 23), (3, 19)), -5,
           "M14 17Q24 12 25 0"),
    Stance(_GRIT, (18, 14, 30, 1.35), (-15, 8, -110, 0.9), _LUNGE, -3, "M19-13Q26-7 26 2"),
    Stance(replace(_SHOUT, eyes="squeezed"), (20, -1, -10, 1.1), (17, 13, 5, 1.25), _LUNGE, -5),
    Stance(Pose(eyes="wide", mouth="gasp", ears=-40, tilt=-6, mark="sweat"), (19, 3, -70, 1), (-18, 6, -115, 1)),
    Stance(Pose(eyes="shut", mouth="frown", ears=30, tilt=8, nod=3, mark="sweat"), (11, 17, 70, 1), (-12, 17, 110, 1)),
    Stance(Pose(eyes="wide", mouth="wail", ears=-45, tilt=-8, mark="stars"), (20, 2, -55, 1), (-19, 4, -125, 1),
           ((-14, 22), (9, 21)), scorched=True),
    Stance(Pose(eyes="crossed", mouth="gasp", ears=30, tilt=10, nod=5, mark="stars turned"), (17, 19, 20, 1),
           (-19, 19, 160, 1), scorched=True),
)


def glove(x, y, turn=0, size=1.0):
    """A boxing glove that punches to the right."""
    fist = "M-4-3.5C-3-7 6-7 6.3-.5C6.5 5 0 6.5-4 3.5Z"
    return at(x, y, path(rounded(4, 7.4, 1.4, -4.8, 0), WHITE, **THIN),
              mass(fist, RED, ellipse(2, -3, 2, 1, WHITE, opacity=0.7), path("M-3 1.5q3-1.5 4 1.5", **THIN),
                   depth=1.8), turn=turn, scale=size)


def _limb(start, end):
    return cord(f"M{start[0]} {start[1]}L{end[0]} {end[1]}", sheep.LIMB, 3.4)


def puncher(breed=sheep.PLAIN, stance=STANCES[0]):
    """Centred on the origin, with its feet at y = 23."""
    if stance.scorched:
        breed = replace(breed, wool=_SOOT)
    pose = stance.face
    legs = "".join(_limb((hip, 14), (x, y - 2)) + path(rounded(7, 4, 1.8, x + 0.8, y - 1), sheep.HOOF, **THIN)
                   for hip, (x, y) in zip((-7, 1), stance.feet))
    body = at(-3, 8.5, mass(cloud(11.5, 9, 9, 0.2), breed.wool, depth=3))
    soot = "".join(ellipse(x, y, 3.5, 2.2, _SOOT.base, opacity=0.5) for x, y in ((-7, 6), (7, -3), (8, 7)))
    band = cord("M-10.5-4.5Q0-7.5 10.5-4.5", GOLD.base if stance.scorched else RED.base, 1.8, 0.9)
    skull = at(stance.shift, pose.nod - 6.5, sheep.head(breed, View.SIDE, pose), soot if stance.scorched else band,
               MARKS[pose.mark], turn=pose.tilt)
    return (ground_shadow(-2, 23, 15, 3.6) + path(stance.streaks or "M0 0", **stroke(WHITE, 1.6)) + legs
            + _limb((3, 7), stance.lead[:2]) + body + skull + glove(*stance.lead) + glove(*stance.rear))
