"""A cactus on the march."""

from ...kit.palette import GOLD, PINK, THIN, WOOD
from ...kit.shapes import cloud, cord, mass
from ...kit.svg import at, circle, path, stroke
from .moment import LIME, MINT

TONES = (LIME, MINT, GOLD)

_TRUNK = "M0-19C9-19 12.5-12 12.5-3V11Q12.5 19 0 19T-12.5 11V-3C-12.5-12-9-19 0-19Z"


def draw(tone, moment):
    arms = "".join(cord(f"M{10 * side} 7Q{19 * side} 8 {19 * side} {-3 + 3 * side * moment.step}", tone.base, 6, 1.5)
                   for side in (-1, 1))
    spines = path("M-10-14l-3-2.5M10-14l3-2.5M-12.5 12l-3.5 1M12.5 12l3.5 1M-23-1h-2.5M23-1h2.5", **THIN)
    ribs = path("M-5-16V-9M4-16V-9M-5 10V16M4 10V16", **stroke(tone.shadow, 1.2))
    flower = at(4, -19, mass(cloud(3.6, 3, 5), PINK, depth=1, line=THIN), circle(0, 0, 1.5, GOLD.base))
    return moment.feet(WOOD) + arms + spines + mass(_TRUNK, tone, ribs) + flower + moment.face(1, -2, 11)
