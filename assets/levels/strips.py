"""What the side-scrolling maps share: a band of rows to play in, between two verges."""

from . import sketch
from .field import Field

HEIGHT = 15
SECTION = 8  # Columns of an area.
VERGES = sketch.read("verges")


def strip(name, width, lawn, top, bottom):
    """A field whose rows from `top` to `bottom` are open. Its verges are drawn by lot, a section at a time."""
    field = Field(name, width, HEIGHT, lawn)
    lots = []
    for left in range(1, width + 1, SECTION):
        lots = lots or field.chance.sample(VERGES, len(VERGES))
        above, below = (sketch.mirrored(lots.pop(), across=field.chance.random() < 0.5) for _ in range(2))
        field.paste(above, left, top - len(above))
        field.paste(sketch.mirrored(below, down=True), left, bottom + 1)
    return field
