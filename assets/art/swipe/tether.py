"""The two round bodies of the fighter's rig, seen from above: the fist that grips the sword's hilt, and the stake in the sand that the fighter's springy tether is tied to, an iron ring on its head."""

from ..kit.palette import GROUND_SHADOW, INK, RED, SKIN, STONE, THIN, WHITE, WOOD
from ..kit.shapes import mass, oval
from ..kit.sheet import Picture
from ..kit.svg import at, circle, ellipse, path, stroke

FIST = 30  # the shown disc of the hand, 15 in radius, with the ink line inside the box
STAKE = 20  # the anchor's disc, 10 in radius


def fist():
    """About the origin, 13 units in radius: a closed fist in the monkey's skin, its four knuckles to the top, the
    thumb folded across the fingers and a red wrap, the headband's cloth, round the wrist."""
    outline = ("M-11 2C-12-4-10.5-9-7.5-10.2C-6-12.3-3-12.6-1.6-11.2C0-13 3-13 4.4-11C6.2-12 9-11 9.8-8.6"
               "C12.2-6 12.4 0 11 4C9.5 9 4 11.6-1 11.4C-6 11.2-10.2 7.5-11 2Z")
    creases = "".join(path(f"M{x} {y}Q{x + 0.8} {y + 3} {x + 0.3} {y + 5.5}", **stroke(SKIN.shadow, 1.2))
                      for x, y in ((-4.6, -9.6), (1.4, -10.6), (7, -9.2)))
    thumb = mass("M-10 0Q-6-3.6 0-2.6Q5-1.8 6 1.6Q5.6 4.6 1 4.2Q-4 3.8-9.6 5.6Z", SKIN, depth=1.2, line=THIN)
    wrap = mass("M-12.4 3.2Q-6 8.4 2.4 12L.6 14.6Q-7.6 11.6-13.6 6.4Z", RED, depth=1, line=THIN)
    body = mass(outline, SKIN, creases, ellipse(-3, -7.5, 3.4, 1.6, WHITE, opacity=0.45), depth=2.4)
    return ellipse(1.2, 2.4, 12, 10.5, GROUND_SHADOW, opacity=0.25) + body + thumb + wrap


def stake():
    """About the origin, 9 units in radius: a peg's cut top, as the posts of the ring, with a ring of iron on it."""
    shadow = ellipse(1.5, 2.5, 8.5, 7.5, GROUND_SHADOW, opacity=0.3)
    head = mass(oval(7.2, 7), WOOD, circle(0, 0, 3.6, **stroke(WOOD.shadow, 0.9)), circle(0, 0, 1.2, WOOD.shadow),
                depth=1.6, line=THIN)
    ring = circle(0, 0.4, 8, **stroke(INK, 3.6)) + circle(0, 0.4, 8, **stroke(STONE.base, 2)) + path(
        "M-6.2-4.4A8 8 0 0 1 2-7.6", **stroke(WHITE, 0.9))
    return shadow + head + ring


PICTURES = [Picture("_imgKbis/fist", lambda: at(FIST / 2, FIST / 2, fist()), FIST, FIST),
            Picture("_imgKbis/stake", lambda: at(STAKE / 2, STAKE / 2, stake()), STAKE, STAKE)]
