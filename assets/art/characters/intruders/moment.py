"""What the pests have in common: the moment that a frame shows, and a face for it."""

from dataclasses import dataclass

from ...kit.palette import THIN, Tone
from ...kit.shapes import blush, mass, oval
from ...kit.svg import at
from ..face import eyes, mouth

# Pale enough to survive a red tint, under which the palette's green, teal and blue turn as dark as ink.
LIME = Tone("#d9f59c", "#b4e070", "#86b868")
MINT = Tone("#d2fbec", "#a4ecd6", "#7cc4c4")
SKY = Tone("#d3eeff", "#a8d4fa", "#8ba6ea")


@dataclass(frozen=True)
class Moment:
    step: int  # -1 and 1 in a walk, 0 at rest.
    eyes: str
    mouth: str

    def face(self, x, y, apart=13):
        return at(x, y, blush(-0.5 * apart - 3.5, 5), blush(0.5 * apart + 3.5, 5), eyes(self.eyes, 0, 0, apart, 1.2),
                  mouth(self.mouth, 0, 4.5, 1.2))

    def feet(self, tone, apart=14):
        """Two feet that take turns off the ground."""
        return "".join(mass(oval(5, 3, side * apart / 2, 20.5 - 3 * (side == self.step)), tone, depth=1.5, line=THIN)
                       for side in (-1, 1))


def mirrored(drawing):
    """`drawing` and its mirror image."""
    return drawing + at(0, 0, drawing, scale=(-1, 1))
