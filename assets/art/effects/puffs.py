"""Soft things: wool, smoke and the clouds that drift over the fields."""

from ..kit.palette import INK, WHITE, Tone, mix
from ..kit.shapes import cloud, mass
from ..kit.svg import at, group, path, stroke

# Radii, number of puffs and turn.
_PUFFS = ((6.5, 5.5, 7, 0.2), (5, 5, 5, 1), (7, 4.2, 7, 0.6), (5.5, 4.5, 6, 2))
_SMOKE = Tone("#ffffff", "#f6f2f6", "#d5cde2")
_SKY = Tone("#ffffff", "#f7fbff", "#d3e0f7")
_CLOUDS = ("M-40 22A15 15 0 0 1-42-7A19 19 0 0 1-12-20A22 22 0 0 1 27-11A14 14 0 0 1 46 1A11 11 0 0 1 42 22Q28 28 14 24"
           "Q-2 30-18 24Q-30 27-40 22Z",
           "M-46 18A10 10 0 0 1-44-2A16 16 0 0 1-18-9A19 19 0 0 1 16-14A16 16 0 0 1 40-3A11 11 0 0 1 44 19Q30 24 18 20"
           "Q2 26-14 21Q-32 25-46 18Z")


def wool(tone):
    curl = path("M-2.5 .5a2 2 0 1 1 2.5 1", **stroke(tone.shadow, 0.9))
    line = stroke(mix(tone.shadow, INK, 0.55), 0.9)
    return [mass(cloud(*puff), tone, curl, depth=1.8, line=line) for puff in _PUFFS]


def smoke():
    return [mass(cloud(*puff), _SMOKE, depth=2.2, line=None) for puff in _PUFFS]


def clouds():
    """See-through, as they pass over the actors. The solid rim keeps them white over any ground."""
    curls = path("M-31 4a8 8 0 0 1 12-5M10 0a9 9 0 0 1 15 2", **stroke(WHITE, 2))
    return [at(0, 2, group(mass(outline, _SKY, depth=8, line=None), opacity=0.62), curls,
               path(outline, **stroke(WHITE, 2.6))) for outline in _CLOUDS]
