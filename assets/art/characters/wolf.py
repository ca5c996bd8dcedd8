"""The wolves: four kinds in their own fur, four in sheep's clothing, and the one that the player steers."""

from dataclasses import dataclass, replace

from ..kit.palette import BLUE, GOLD, INK, LINE, PUPIL, RED, STONE, THIN, WHITE, WOOL, Tone, mix
from ..kit.shapes import blush, cloud, cord, mass
from ..kit.svg import at, circle, ellipse, path, stroke
from . import sheep
from .face import FINE, TONGUE, eyes, mouth, open_mouth
from .legs import legs, squashed, standing
from .marks import mark_of
from .pose import FULL_ROW, HIT, STAND, WALK, Pose, View
from .sheets import LARGE, play_sheet, strip

_SKULL = ("M0-11C7-11 11-8 12.5-2L16.5 2L13.5 3.5L15.5 7L11 7.8C8 11 4 11.5 0 11.5"
          "S-8 11-11 7.8L-15.5 7L-13.5 3.5L-16.5 2L-12.5-2C-11-8-7-11 0-11Z")
_MASK = "M-18 3Q-9 1-5 4Q-2 2 0-2Q2 2 5 4Q9 1 18 3V13H-18Z"
_FLANK = "M-17 1C-17-6-12-9-8-9L-7.5-12L-3.5-9.3L-2-12L2-9C10-9 15-5 15 2S9 12 0 11.5C-9 13-17 10-17 1Z"
_CHEST = "M0-11C9-11 14-5 14.5 3S9 12.5 0 12.5S-15 11-14.5 3S-9-11 0-11Z"
_TAIL = "M2 2C-6 4-12-1-11.5-8L-13-10.5L-10.5-11Q-11-16-7.5-20Q-6.5-16-3-13.5L-2.5-15.5C2-11 4-4 2 2Z"


@dataclass(frozen=True)
class Kind:
    fur: Tone
    pale: str = "#f3ecf3"  # Muzzle, belly and the tip of the tail.
    headgear: str = ""
    disguise: sheep.Breed | None = None


_CREST = mass("M-6-9Q-9-15-6-19Q-4.5-16-2.5-15.5Q-2-20 2.5-22Q2-18 4.5-15.5L6.5-17Q8-12 5-9Q0-7-6-9Z",
                    Tone("#b8476b", "#8f3358", "#6b2a4d"), depth=1.6, line=THIN)
_HELMET = (mass("M-2.2-14L0-21L2.2-14Z", STONE, depth=1, line=THIN)
           + mass("M-10.5-6C-10-18 10-18 10.5-6Q0-8.5-10.5-6Z", BLUE, depth=1.6)
           + cord("M-10.5-6.5Q0-9 10.5-6.5", STONE.light, 1.8))
_CROWN = (mass("M-6.5-9.5L-8.5-19L-3.5-15L0-21L3.5-15L8.5-19L6.5-9.5Q0-8-6.5-9.5Z", GOLD,
                        depth=1.6, line=THIN) + circle(0, -12.5, 1.5, RED.base))

GREY = Kind(Tone("#aab3d2", "#8c95bb", "#6c6ca0"))
RED_WOLF = Kind(Tone("#ff8f6e", "#ee604f", "#bf4159"), "#ffe6cf", _CREST)
WHITE_WOLF = Kind(Tone("#ffffff", "#e3eefb", "#aebbe6"), WHITE, _HELMET)
BOSS = Kind(Tone("#9574b8", "#73539a", "#523a78"), "#cdb9e2", _CROWN)
# In the order of their patterns.
KINDS = (GREY, RED_WOLF, WHITE_WOLF, BOSS,
         *(replace(GREY, disguise=breed) for breed in (*sheep.EDITION_BREEDS, sheep.BOMB)))

BITE = (Pose(splay=2, lean=-5, nod=-1, tilt=-8, ears=-10, mouth="laugh", bite=1),
        Pose(sink=1.5, squash=0.05, lean=3, nod=3, tilt=5, ears=14, eyes="happy", mouth="chew", bite=2),
        Pose(tilt=-4, eyes="happy", bite=3))


def _ear(kind, side, droop, inside):
    lining = path("M-2-1L.3-7.5L2.6-1Z", "#f0a0b0", **stroke("#f0a0b0", 1)) if inside else ""
    shape = mass("M-5 2Q-4.5-7 .3-12.5Q5.5-6 5.5 2Z", kind.fur, lining, depth=0)
    return at(7.5 * side, -7, at(0, 0, shape, turn=20 + max(-14, 0.9 * droop)), scale=(side, 1))


def _fang(x, y):
    return at(x, y, path("M-1.9 0L0 4.3L1.9 0Z", WHITE, **FINE))


def _mouthful(pose, x, y):
    """What is left of a sheep, then the tongue that licks the lips."""
    if pose.bite == 2:
        return at(x, y, mass(cloud(3.4, 2.2, 6), WOOL, depth=1.2, line=THIN))
    if pose.bite == 3:
        return at(x, y - 1.5, path("M-2.2 0Q-2.6 5 0 5T2.2 0Z", TONGUE, **FINE), turn=-20)
    return ""


def _gapes(pose):
    return pose.mouth == "laugh"


def _upset(pose):
    return pose.mouth in ("frown", "wail", "gasp")


def _nose(x, y):
    return ellipse(x, y, 2.8, 2.1, PUPIL) + ellipse(x - 0.8, y - 0.7, 1, 0.55, WHITE, opacity=0.8)


def _snout_from_side(kind, pose):
    jaw = "M0 6L16.5 7Q14.5 15.5 8 15.5Q1 15 0 6Z"
    gape = cord(jaw, kind.pale, 2) + at(8, 0, open_mouth("M-8 6L8 7Q6 14.5 0 14.5Q-7 14-8 6Z", 13.5))
    snout = "M10 2.2Q13 1.8 16 .8Q19.5 1 18.8 4.8Q17.5 8.8 10 8.8"
    if _upset(pose):
        return path(snout, kind.pale, **LINE) + mouth(pose.mouth, 6, 5.2, 1.2) + _nose(17.3, 1.6)
    return ((gape if _gapes(pose) else "") + _mouthful(pose, 9.5, 10) + _fang(5, 8) + _fang(13.5, 8)
            + path(snout + "Q3 8.8 0 6", kind.pale, **LINE) + _nose(17.3, 1.6))


def _snout_from_front(kind, pose):
    gape = at(0, 0, open_mouth("M-6 7H6Q6 15.5 0 15.5T-6 7Z", 14.5)) if _gapes(pose) else ""
    lips = "M-6.5 5.5Q-5 9.5 0 7.5Q5 9.5 6.5 5.5"
    if _upset(pose):
        return mouth(pose.mouth, 0, 6.5, 1.2) + _nose(0, 3.8)
    return (gape + _mouthful(pose, 1, 10) + _fang(-3.8, 7.8) + _fang(3.8, 7.8) + path(lips + "L0 2Z", kind.pale)
            + path(lips + "M0 5V7.5", **THIN) + _nose(0, 3.8))


def head(kind=GREY, view=View.FRONT, pose=STAND):
    ears = "".join(_ear(kind, side, pose.ears, view is not View.BACK) for side in (-1, 1))
    worn = kind.headgear
    if kind.disguise:
        worn = at(0, -1.5, sheep.tuft(kind.disguise.wool), at(0, -1.5, kind.disguise.trinket(pose)))
    if view is View.BACK:
        return ears + mass(_SKULL, kind.fur, depth=5) + worn
    turned = 2 * (view is View.SIDE)
    skull = mass(_SKULL, kind.fur, at(turned, 0, path(_MASK, kind.pale)), depth=0)
    snout = _snout_from_side if view is View.SIDE else _snout_from_front
    return (ears + skull + blush(-9.5, 5) + blush(9.5, 5) + snout(kind, pose)
            + eyes("fierce" if pose.eyes == "open" else pose.eyes, turned, -1.5, 11) + worn)


def tail(kind, x, y, turn, size=1.0):
    tip = path("M-15-9L-10-9.5L-8.5-12L-6-10.5L-4.5-13L0-13V-22H-15Z", kind.pale)
    return at(x, y, mass(_TAIL, kind.fur, tip, depth=2.5), turn=turn, scale=size)


def _trunk(kind, view):
    if kind.disguise:
        return sheep.fleece(kind.disguise.wool, view)
    if view is View.SIDE:
        return mass(_FLANK, kind.fur, path("M16 0L5 2L6 5.5L2 6L3.5 9L0 13H16Z", kind.pale),
                    path("M-12-1q4-2 6 3", **stroke(kind.fur.shadow, 1.2)), depth=3.5)
    bib = path("M-8 0L-7 7L-4 6.5L0 11L4 6.5L7 7L8 0Z", kind.pale) if view is View.FRONT else ""
    return mass(_CHEST, kind.fur, bib, depth=3.5)


def wolf(kind=GREY, view=View.SIDE, pose=STAND, shadow=True):
    """A whole wolf, about 60 units wide, centred on the origin with its feet at y = 23."""
    wag = 0.6 * pose.ears
    head_x, head_y = {View.SIDE: (8, -5), View.FRONT: (0, -5), View.BACK: (0, -8)}[view]
    head_y += pose.nod * (0.5 if view is View.BACK else 1)
    skull = at(head_x, head_y, head(kind, view, pose), turn=pose.tilt)
    feet, trunk = legs(view, pose, kind.fur.base, mix(kind.pale, INK, 0.05)), _trunk(kind, view)
    if view is View.SIDE:
        figure = feet + squashed(-3, 3.5, pose, tail(kind, -14, 0, 4 + 0.6 * wag), trunk) + skull
    elif view is View.FRONT:
        figure = feet + squashed(0, 4, pose, tail(kind, -11, 3, wag - 8), trunk) + skull
    else:
        figure = skull + feet + squashed(0, 4, pose, trunk, tail(kind, 0, 6, 62 + 1.5 * wag, 0.9))
    return standing(view, pose, figure, shadow) + at(head_x, head_y - 2, mark_of(view, pose))


def _in_cell(kind, view, pose):
    """A wolf's cell reaches down to the lower edge of its tile. One in disguise is hardly larger than a sheep."""
    scale = 0.78 if kind.disguise else 0.94
    return at(0, 26.5 - 23 * scale, wolf(kind, view, pose), scale=scale)


_SIDE_ROW = (*WALK, *BITE, *HIT)
_ROW_OF_A_VIEW = 16


def _pack():
    return strip(LARGE, 1, (_in_cell(kind, View.SIDE, pose) for kind in KINDS for pose in _SIDE_ROW))


def _hunter():
    poses = (*_SIDE_ROW, *FULL_ROW[len(_SIDE_ROW):])
    return "".join(strip(LARGE, 1 + _ROW_OF_A_VIEW * view.value, (_in_cell(GREY, view, pose) for pose in poses))
                   for view in View)


PICTURES = [play_sheet("_enm1", _pack), play_sheet("_wlf1", _hunter)]
