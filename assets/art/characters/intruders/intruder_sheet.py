"""The pests' sheet: a row a kind, four frames a level.

The harvest mode tints them red, which keeps only the red of each colour: a green's shadow would fall darker than its
outline, and a pale pink would show no shading at all. So the sheet is drawn in colour and then baked for the tint:
every colour's red becomes its lightness, and under the tint a pest keeps its face and its shading, as a print in one
ink does. Kinds differ in outline, and levels in their tones, eyes and stars.
"""

import re

from ...kit.palette import INK, PUPIL
from ...kit.shapes import ground_shadow
from ...kit.svg import at
from ..marks import little_star
from ...rabbit import sheets as rabbit_sheets
from ..sheets import SMALL, TO_SMALL, play_sheet, strip
from . import bird, cactus, cub, frog, ghost, jellyfish, mouse, octopus, puppet, robot, slime, spider
from .moment import Moment

KINDS = (cactus, slime, jellyfish, ghost, octopus, robot, puppet, spider, frog, mouse, bird, cub)
_EYES_BY_LEVEL = ("open", "glare", "fierce")


def _frames(kind, level):
    """Two steps of a walk, standing, and hit."""
    eyes = _EYES_BY_LEVEL[level]
    moments = (Moment(-1, eyes, "smile"), Moment(1, eyes, "smile"), Moment(0, eyes, "laugh"),
               Moment(0, "crossed", "wail"))
    rank = "".join(little_star(-22 + 7 * index, -23, 1.1) for index in range(level))
    for moment in moments:
        figure = at(0, 20, at(0, -20, kind.draw(kind.TONES[level], moment)), turn=2 * moment.step)
        yield at(0, 0, ground_shadow(0, 23, 17, 3.8), figure, rank, scale=TO_SMALL)


_COLOUR = re.compile(r"#([0-9a-fA-F]{6})(?![0-9a-zA-Z])")  # Not the start of a definition's id.
# Outlines and pupils in a deeper ink than the family's, so that a shadow never meets its outline in tone.
_DEEP_INK = {INK[1:]: "2a1424", PUPIL[1:]: "2a1424"}
_BRIGHTEN = 0.75  # Lifts the middle tones, which a pure red shows darker than their colours.


def _lightness_in_red(found):
    red, green, blue = bytes.fromhex(_DEEP_INK.get(found.group(1).lower(), found.group(1)))
    lightness = (0.3 * red + 0.59 * green + 0.11 * blue) / 255
    return f"#{round(255 * lightness ** _BRIGHTEN):02x}{green:02x}{blue:02x}"


def for_the_tint(drawing):
    """`drawing` with the lightness of each colour in its red, where a red tint keeps it."""
    return _COLOUR.sub(_lightness_in_red, drawing)


def _draw():
    return for_the_tint(strip(SMALL, 1, (frame for kind in KINDS for level in range(len(_EYES_BY_LEVEL))
                                         for frame in _frames(kind, level))))


# The sheep's harvest and the rabbit's meet the same pests.
PICTURES = [play_sheet("_enm2", _draw), rabbit_sheets.play_sheet("_Tbak_enmS1", _draw)]
