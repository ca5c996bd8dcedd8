"""The watermelon that is thrown at wolves: whole, in pieces, and as juice."""

from ..kit.palette import GREEN, PINK, PUPIL, RED, THIN, WHITE
from ..kit.shapes import mass, oval
from ..kit.svg import at, circle, clipped, ellipse, path, stroke

_STRIPE = "#2f8555"
_PIECES = ("M-8-2Q0 1 8-2Q7 7 0 7T-8-2Z", "M0-8L7 5Q0 9-7 5Z", "M-6-3L-1-6L1-3L5-5L7 4Q0 9-7 4Z",
           "M-4-5L4-3L6 5Q0 8-6 5Z")


def melon():
    """About 32 points long."""
    stripes = "".join(path(f"M-16 0Q-11 {bulge * 0.8}-5 {bulge * 0.85}l2 1.2l3-1.6l3 1.6l2-1.2Q11 {bulge * 0.8} 16 0",
                           **stroke(_STRIPE, 2.4)) for bulge in (-11, -4, 4, 11))
    return (path("M15 0q3-.5 3.5-3.5", **stroke(_STRIPE, 2))
            + mass(oval(15.5, 13), GREEN, stripes, ellipse(-6, -7, 3.5, 1.6, WHITE, opacity=0.75), depth=3.5))


def _piece(outline):
    rind = path("M-9 1Q0 11 9 1", **stroke("#f2ffd8", 4.6)) + path("M-9 2.5Q0 12.5 9 2.5", **stroke(GREEN.shadow, 3.4))
    seeds = ellipse(-1.8, 1, 0.6, 1, PUPIL) + ellipse(1.8, 0.6, 0.6, 1, PUPIL)
    return path(outline, RED.base) + clipped(outline, rind, seeds) + path(outline, **THIN)


def pieces():
    return [at(0, 0, _piece(outline), turn=turn) for outline, turn in zip(_PIECES, (-20, 15, 160, -70))]


def _splash(turn):
    """Pink and full of pips, so that nobody takes it for blood."""
    blot = ("M-1-4Q1-4 2-7Q4-9 5-6.5Q3-3 5-2Q9-2 8.5 .5Q8 2 5 2Q3 3 4.5 5.5Q4 8 2 6Q0 3.5-2 5Q-4.5 8-6 6"
            "Q-6.5 4-4.5 2.5Q-4 0-7-1.5Q-8.5-4.5-5.5-4.5Z")
    drops = circle(-2.5, -7.5, 1.1, PINK.base) + circle(7, 5, 0.9, GREEN.base) + circle(-8, 2, 0.8, PINK.base)
    pips = ellipse(1.8, 0.6, 0.7, 1.1, PUPIL) + ellipse(-1.2, 2, 0.7, 1.1, PUPIL)
    return at(0, 0, path(blot, PINK.base), drops, ellipse(-1.5, -1.5, 1.8, 1.1, PINK.light), pips, turn=turn)


def splashes():
    return [_splash(turn) for turn in (0, 100, 170, 280)]
