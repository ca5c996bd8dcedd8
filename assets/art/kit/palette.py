"""The colours that the whole family shares."""

from typing import NamedTuple

from .svg import stroke


class Tone(NamedTuple):
    """A material: lit from above, with a hard shadow in a shifted hue."""

    light: str
    base: str
    shadow: str


INK = "#54354a"
PUPIL = "#3a2236"
WHITE = "#ffffff"
BLUSH = "#ff8592"
GROUND_SHADOW = "#24402a"

LINE = stroke(INK, 1.5)  # Silhouettes.
THIN = stroke(INK, 1.1)  # Limbs and details.

WOOL = Tone("#fffefa", "#fff1dc", "#dfcfe6")
SKIN = Tone("#ffe3c4", "#f9bf98", "#e8a585")
GOLD = Tone("#fff09a", "#ffcf3f", "#f29a2e")
RED = Tone("#ff8d84", "#f4566a", "#c93a63")
ORANGE = Tone("#ffc070", "#ff9a3e", "#e56c3c")
GREEN = Tone("#b2ea72", "#74c94e", "#3f9f5a")
TEAL = Tone("#8ff0dc", "#3fcdbd", "#2a99a8")
BLUE = Tone("#9bdcff", "#55b2f5", "#4a7fd9")
VIOLET = Tone("#d2b0ff", "#a47bee", "#7659c9")
PINK = Tone("#ffc9dc", "#ff93bb", "#de68a8")
WOOD = Tone("#ecbd84", "#d29660", "#a86a52")
STONE = Tone("#dcdbe6", "#b7b5c9", "#8d87ab")


def mix(first, second, share=0.5):
    """The colour `share` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()
