"""The platformer's touch controls: the pad that steers left and right, and the jump button."""

from ..interface.relief import disc, key, relief
from ..kit.palette import GOLD, INK, STONE, WOOL
from ..kit.sheet import Picture
from ..kit.svg import at, circle, path, stroke

PAD, JUMP = 120, 125


def _arrow(turn, tone):
    return at(0, 0, relief("M-9-11L7 0L-9 11Z", tone, 3.2, solid=True), turn=turn)


def _pad():
    """A cross of four keys on a round base; only left and right steer, so up and down are quiet."""
    base = circle(0, 0, 57, INK, opacity=0.35) + circle(0, 0, 54, "none", **stroke(WOOL, 2.4), opacity=0.6)
    across = at(0, 0, key(108, 42, STONE, corner=12))
    upright = at(0, 0, key(42, 108, STONE, corner=12))
    hub = circle(0, -3, 9, STONE.shadow, **stroke(INK, 1.6))
    arrows = at(-34, -3, _arrow(180, WOOL)) + at(34, -3, _arrow(0, WOOL))
    marks = "".join(at(0, y, path("M-5 0H5", **stroke(STONE.shadow, 3))) for y in (-37, 31))
    return at(PAD / 2, PAD / 2, base, upright, across, hub, arrows, marks)


def _jump():
    """A round key with a leap on it: a rising arrow over a line of ground."""
    leap = (relief("M0-22L15-5H6V12H-6V-5H-15Z", WOOL, 3.4, solid=True)
            + path("M-24 24H24", **stroke(INK, 6)) + path("M-24 24H24", **stroke(WOOL, 3)))
    return at(JUMP / 2, JUMP / 2, disc(JUMP - 4, GOLD, at(0, -2, leap, scale=1.3)))


PICTURES = [Picture("_imgKV2/pad", _pad, width=PAD, height=PAD),
            Picture("_imgKV2/jump", _jump, width=JUMP, height=JUMP)]
