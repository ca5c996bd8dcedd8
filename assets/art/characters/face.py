"""Expressions, shared by every character. Each is drawn about its own centre."""

from ..kit.palette import INK, PUPIL, WHITE
from ..kit.shapes import eye
from ..kit.svg import at, circle, clipped, ellipse, path, stroke

TONGUE = "#ff8f9c"
THROAT = "#8a3450"
FINE = stroke(INK, 0.9)
LID = stroke(PUPIL, 1.35)


def open_mouth(outline, tongue_y, *teeth):
    return (path(outline, THROAT) + clipped(outline, ellipse(0, tongue_y, 2.6, 2, TONGUE), *teeth)
            + path(outline, **FINE))


def _glare():
    """An eye under a brow that slants down towards the nose."""
    return clipped("M-4-.2L4-3.4V4H-4Z", eye(0, 0.2)) + path("M-2.7-.9L3-3.3", **LID)


def _fierce():
    """A hunter's yellow eye."""
    outline = "M-3-.6L3.2-3C4.4 1 3 3.3 .2 3.3C-2 3.3-3 1.5-3-.6Z"
    pupil = ellipse(-0.1, 0.3, 1.6, 2.3, PUPIL) + circle(-0.6, -0.4, 0.65, WHITE)
    return path(outline, "#ffe66b") + clipped(outline, pupil) + path(outline, **FINE) + path("M-3.5-.5L3.8-3.4", **LID)


# The eye on the right of the picture: the nose lies to its left.
EYES = {
    "open": eye(0, 0),
    "happy": path("M-2.4 1.1Q0-3 2.4 1.1", **LID),
    "shut": path("M-2.4 .2Q0 2.8 2.4 .2", **LID),
    "squeezed": path("M2.2-2.1L-2 .1L2.2 2.1", **LID),
    "crossed": path("M-2-2L2 2M2-2L-2 2", **LID),
    "wide": ellipse(0, -0.2, 2.9, 3.4, WHITE, **FINE) + circle(-0.2, 0, 1.4, PUPIL) + circle(-0.6, -0.5, 0.5, WHITE),
    "glare": _glare(),
    "fierce": _fierce(),
    "drowsy": clipped("M-4-.3H4V4H-4Z", eye(0, 0.2)) + path("M-2.7-.3H2.7", **LID),
}
_SAME_BOTH_SIDES = {"open"}  # Highlights come from one light, so they are not mirrored.

MOUTHS = {
    "smile": path("M-2.6 .4q1.3 1.7 2.6-.4q1.3 2.1 2.6 .4", **FINE),
    "laugh": open_mouth("M-2.8 0Q0 .9 2.8 0Q2.6 4 0 4T-2.8 0Z", 4),
    "gasp": open_mouth("M0 .2C2.3 .2 2.3 3.9 0 3.9S-2.3 .2 0 .2Z", 4.6),
    "chew": path("M-2.4 1.2q1.2-1.2 2.4 0t2.4-.2", **FINE),
    "frown": path("M-2.3 2.2Q0-.2 2.3 2.2", **FINE),
    "wail": open_mouth("M-3 3.3Q-2.6 .2 0 .2T3 3.3Q0 4.1-3 3.3Z", 4.6),
    "snore": ellipse(0, 1.5, 1, 1.2, THROAT),
    "grit": path("M-3 .4H3Q3.4 3.2 2 3.2H-2Q-3.4 3.2-3 .4Z", WHITE, **FINE) + path("M-1 .4v2.8M1 .4v2.8", **FINE),
}


def eyes(kind, x, y, apart, size=1.0):
    """A pair of eyes of `EYES`, `apart` from centre to centre."""
    mirror = 1 if kind in _SAME_BOTH_SIDES else -1
    return at(x - apart / 2, y, EYES[kind], scale=(mirror * size, size)) + at(x + apart / 2, y, EYES[kind], scale=size)


def mouth(kind, x, y, size=1.0):
    return at(x, y, MOUTHS[kind], scale=size)


def button_nose(x, y, colour="#d9667a"):
    return at(x, y, path("M-1.4 0h2.8L0 1.5Z", colour, **stroke(colour, 1)))
