"""The pests' sheet: a row a kind, four frames a level.

The harvest mode tints them red, which keeps only the red of each colour. So kinds differ in outline, and levels in
their eyes and stars as well as in colour.
"""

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


def _draw():
    return strip(SMALL, 1, (frame for kind in KINDS for level in range(len(_EYES_BY_LEVEL))
                            for frame in _frames(kind, level)))


# The sheep's harvest and the rabbit's meet the same pests.
PICTURES = [play_sheet("_enm2", _draw), rabbit_sheets.play_sheet("_Tbak_enmS1", _draw)]
