"""The fighter's sword, upright, its hilt at the foot of the picture where the hand holds it."""

from ..kit.palette import GOLD, INK, RED, STONE, THIN, WHITE, WOOD
from ..kit.shapes import cord, mass, oval, rounded
from ..kit.sheet import Picture
from ..kit.svg import at, circle, path, stroke

WIDTH, HEIGHT = 31, 100


def sword():
    """About the origin, 100 units from tip to pommel."""
    blade = mass("M-5.2 22V-38L0-48L5.2-38V22Z", STONE, path("M-1.4 18V-38", **stroke(WHITE, 1.6)),
                 path("M2.2 18V-36", **stroke(STONE.shadow, 1.2)), depth=0)
    guard = mass(rounded(28, 6, 3, 0, 25), GOLD, depth=1.4, line=THIN) + circle(0, 25, 2.2, RED.base, **THIN)
    grip = mass(rounded(7, 16, 2.5, 0, 36.5), WOOD, depth=1, line=THIN) + "".join(
        path(f"M-3.5 {y}L3.5 {y + 2.5}", **stroke(WOOD.shadow, 1.1)) for y in (30, 34, 38, 42))
    pommel = mass(oval(4.6, 4, 0, 46), GOLD, depth=1, line=THIN)
    return blade + grip + guard + pommel


PICTURES = [Picture("_imgKbis/sword", lambda: at(WIDTH / 2, HEIGHT / 2, sword()), WIDTH, HEIGHT)]
