"""The rabbit's read-out: the sheep's plate, with a carrot and a cabbage for the crops that are left to eat."""

from ..interface import readouts
from ..kit.palette import GREEN, ORANGE
from ..kit.svg import at
from ..worlds import items
from .sheets import play_sheet


def crops():
    """Crops left: a cabbage, with a carrot leaning on it."""
    return at(6, 5, items.cabbage(GREEN), scale=0.82) + at(-6, -1, items.root(ORANGE), turn=-14, scale=1.15)


# After the sheep's signs, as the game numbers them.
CROPS_FRAME = readouts.FIRST_SIGN + len(readouts.SIGN_DRAWINGS)

PICTURES = [play_sheet("_hud", lambda: readouts.sheet({CROPS_FRAME: crops}))]
