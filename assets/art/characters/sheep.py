"""The sheep, in three views and all its breeds."""

from dataclasses import dataclass
from typing import Callable

from ..kit.palette import BLUE, RED, SKIN, THIN, WHITE, WOOL, Tone, mix
from ..kit.shapes import blush, cloud, mass
from ..kit.svg import at, circle, ellipse, path, stroke
from .bomb import IRON, fuse
from .face import button_nose, eyes, mouth
from .legs import legs, squashed, standing
from .marks import little_star, mark_of, sprig
from .pose import FULL_ROW, STAND, View
from .sheets import SMALL, TO_SMALL, play_sheet, strip

_SKULL = "M0-11C8-11 11-5 12 2C13 9 7 11.5 0 11.5S-13 9-12 2C-11-5-8-11 0-11Z"
LIMB, HOOF, _INNER_EAR = "#f9c7a2", "#9c6c6c", "#f7939c"
_HORN = Tone("#fff6d8", "#f5dfa6", "#d9b07c")


def _bare(_pose):
    return ""


def _lit_fuse(pose):
    return at(0, -12.5, fuse(9 * pose.tilt), turn=-14)


def _star_clip(_pose):
    return little_star(7.5, -11, 1.15, 14, RED.base)


def _horns(_pose):
    horn = mass("M6-11C10-17 18-13 17-6C16.5-1 10-.5 10-4.5C10-7 13-7 12.5-8.5C12-10 9.5-8.5 8-6.5Z",
                _HORN, depth=1.5, line=THIN)
    return horn + at(0, 0, horn, scale=(-1, 1))


def _bow(_pose):
    loops = mass("M0 0C-3-5-6.5-4-6 0S-3 4.5 0 0C3-5 6.5-4 6 0S3 4.5 0 0Z", RED, depth=1.2, line=THIN)
    return at(7, -13, loops, circle(0, 0, 1.6, RED.light, **THIN), turn=24)


def _sailor_cap(_pose):
    crown = mass("M-5 0Q-5-4.5 0-4.5T5 0Z", WOOL, depth=1, line=THIN)
    return at(4, -13.5, crown, path("M-6.5-1.2Q0 0 6.5-1.2L5.5 2Q0 3-5.5 2Z", WHITE, **THIN),
              path("M-4.6 .7Q0 1.6 4.6 .7", **stroke(BLUE.shadow, 1)), turn=16)


@dataclass(frozen=True)
class Breed:
    """A fleece, and something worn on the head so that colour is not all that tells breeds apart."""

    wool: Tone
    trinket: Callable = _bare


PLAIN = Breed(WOOL)
BOMB = Breed(IRON, _lit_fuse)
YELLOW = Breed(Tone("#fff6ad", "#ffdc52", "#f5ab3d"), _star_clip)
BROWN = Breed(Tone("#d9a273", "#bd8058", "#91594f"), _horns)
PINK_BREED = Breed(Tone("#ffe2ee", "#ffb8d4", "#e88cbd"), _bow)
BLUE_BREED = Breed(Tone("#d8f3ff", "#9fd8fb", "#7ba6ea"), _sailor_cap)
MINT = Breed(Tone("#defbe9", "#a5ecca", "#69c3b8"))
LILAC = Breed(Tone("#efe2ff", "#cfb6f7", "#a08be0"))

# In the order of their patterns: the free sheet holds the first four, the paid sheet the rest.
BREEDS = (PLAIN, BOMB, YELLOW, BROWN, PINK_BREED, BLUE_BREED, MINT, LILAC)
# The player's own sheep in each edition.
EDITION_BREEDS = (PLAIN, PINK_BREED, BLUE_BREED)


def _ear(side, droop, inside):
    lining = ellipse(5, 0, 2.6, 1.2, _INNER_EAR) if inside else ""
    return at(9 * side, -3.5, at(0, 0, path("M0-2Q6-5 10 0Q6 5 0 2Z", LIMB, **THIN), lining, turn=32 + droop),
              scale=(side, 1))


def _face(pose, turned):
    """`turned` shifts the features to the right, for the side view."""
    grass = {2: sprig(turned + 2, 8, 30), 3: sprig(turned + 2, 8, 8, 0.75)}.get(pose.bite, "")
    return (blush(0.6 * turned - 8, 5.5) + blush(0.6 * turned + 8, 5.5) + eyes(pose.eyes, turned, 1, 10.4)
            + button_nose(turned, 4.2) + grass + mouth(pose.mouth, turned, 6.6))


def tuft(wool, lag=0.0):
    """The forelock, placed for a head at the origin."""
    return at(0.3, -10 + lag, mass(cloud(9, 4, 7, 0.3), wool, depth=1.8))


def head(breed=PLAIN, view=View.FRONT, pose=STAND):
    """About 36 units from ear to ear, centred on the face."""
    droop = pose.ears - {View.SIDE: 0, View.FRONT: 14, View.BACK: 24}[view]
    ears = "".join(_ear(side, droop, view is not View.BACK) for side in (-1, 1))
    if view is View.BACK:
        nape = at(0, -3.5, mass(cloud(11, 10, 10, 0.3), breed.wool, depth=6))
        return ears + nape + at(0, 1.5, breed.trinket(pose), scale=(-1, 1))
    brow_shadow = path("M-10-5Q0-.5 10-5L6-11H-6Z", SKIN.shadow, opacity=0.55)
    skull = mass(_SKULL, SKIN, brow_shadow, depth=0.9) + _face(pose, 1.3 * (view is View.SIDE))
    return ears + skull + tuft(breed.wool, 0.03 * pose.ears) + breed.trinket(pose)


def fleece(wool, view, cast=""):
    """The body, centred on the origin. `cast` is the shadow that the head throws on it."""
    curls = {View.SIDE: "M-12-2q.5-3 3.5-3M-10 3.5q2 2 3.5 0q2 2 3.5 0",
             View.FRONT: "M-14 3q1 2.5 3 2M14 3q-1 2.5-3 2",
             View.BACK: "M-13-1q.5-3 3.5-3M6-4q2 2 3.5 0q2 2 3.5 0"}[view]
    outline = cloud(16.5, 12, 11, 0.2) if view is View.SIDE else cloud(17.5, 11.5, 11, 0.43)
    return mass(outline, wool, cast, path(curls, **stroke(mix(wool.shadow, wool.base, 0.1), 1.1)), depth=4)


def _tail(wool, x, y):
    return at(x, y, mass(cloud(3, 3, 5), wool, depth=1.5))


def _hanging_tail(wool, swing):
    """The tail from behind. Its line is open at the root, where it grows out of the fleece."""
    outline = "M-3 0a2.8 2.8 0 0 0-1.2 4.6a2.7 2.7 0 0 0 3.4 3a2.9 2.9 0 0 0 5-2.4a3 3 0 0 0-1.2-5.2"
    return at(0, 0.5, at(0.6, 1.8, path(outline, wool.shadow)), path(outline, wool.light, **THIN), turn=0.6 * swing)


def sheep(breed=PLAIN, view=View.SIDE, pose=STAND, shadow=True):
    """A whole sheep, about 54 units wide, centred on the origin with its feet at y = 23."""
    wool, wag = breed.wool, 0.1 * pose.ears
    head_x, head_y = {View.SIDE: (8.5, -4), View.FRONT: (0, -3.5), View.BACK: (0, -5)}[view]
    head_y += pose.nod * (0.65 if view is View.BACK else 1)
    skull = at(head_x, head_y, head(breed, view, pose), turn=pose.tilt)
    feet = legs(view, pose, LIMB, HOOF)
    if view is View.SIDE:
        cast = ellipse(12, head_y - pose.sink - 0.5, 13, 11.5, wool.shadow)
        figure = feet + squashed(-4, 3, pose, _tail(wool, -18, -3.5 - wag), fleece(wool, view, cast)) + skull
    elif view is View.FRONT:
        cast = ellipse(0, head_y - pose.sink - 0.5, 12.5, 11.5, wool.shadow)
        figure = feet + squashed(0, 4.5, pose, fleece(wool, view, cast)) + skull
    else:
        figure = skull + feet + squashed(0, 5, pose, fleece(wool, view), _hanging_tail(wool, 12 * wag))
    return standing(view, pose, figure, shadow) + at(head_x, head_y, mark_of(view, pose))


def _flock(breeds):
    frames = (at(0, 0, sheep(breed, view, pose), scale=TO_SMALL)
              for breed in breeds for view in View for pose in FULL_ROW)
    return strip(SMALL, 1, frames)


PICTURES = [play_sheet("_chr1", lambda: _flock(BREEDS[:4])), play_sheet("_chr2", lambda: _flock(BREEDS[4:]))]
