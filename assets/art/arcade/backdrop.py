"""The skies, clouds, walls and fences that the game picks from."""

from ..interface.pictograms import HEART
from ..interface.treasure import clover
from ..kit.palette import GOLD, INK, PINK, RED, TEAL, THIN, WHITE, WOOD, mix
from ..kit.shapes import cloud, cord, flood, mass, oval, rounded, sparkle, star
from ..kit.svg import at, circle, group, path, rect, stroke
from .paint import CANVAS, PALE, PAW, repeated, stripes

_BIRDS = path("M-12-4q4-4 7 1q3-5 7-1M4 8q3-3 5 1q2-4 5-1", **stroke(WHITE, 1.4), opacity=0.8)
_STARS = sparkle(-8, -7, 4.5, "#fff6c8") + circle(10, 3, 1.2, WHITE) + circle(-2, 13, 0.9, WHITE)
# Overhead, at the horizon, and what is seen in it: noon, sunset, dusk and night.
_SKIES = (("#62bdfa", "#c9eeff", _BIRDS), ("#f58bb4", "#ffd7a0", _BIRDS),
          ("#8276ea", "#ffb9da", _STARS), ("#3b3f9e", "#8676dc", _STARS))
_CLOUDS = (((-14, 3, 18, 7), (8, -1, 21, 11)), ((-10, -1, 22, 10), (20, 6, 13, 5)),
           ((-22, -7, 12, 4), (14, 6, 19, 6)), ((0, 4, 32, 6), (-3, -3, 15, 9)))
_DUSK = "#4c3596"


def skies():
    """For each pattern: high sky, the same with specks, the change to low sky, low sky."""
    def band(y, colour):
        return path(f"M-42 {y}q10.5-5 21 0t21 0t21 0t21 0V30H-42Z", colour)

    return [(flood(high), flood(high) + specks,
             flood(high) + "".join(band(y, mix(high, low, share)) for y, share in ((-16, 0.33), (0, 0.66), (16, 1))),
             flood(low)) for high, low, specks in _SKIES]


def clouds():
    """Each is two cells wide."""
    tone = PALE._replace(base=WHITE, shadow="#e2e0f2")
    return [group(*(at(x, y, mass(cloud(across, down, 8), tone, line=None)) for x, y, across, down in puffs),
                  opacity=0.92) for puffs in _CLOUDS]


def wall_veils():
    """Laid over a base, these turn any tint into a deep, quiet cloth."""
    patterns = (stripes(WHITE, 21), path("M0-21L21 0L0 21L-21 0Z", WHITE),
                rect(-22, -21, 44, 19, WHITE), circle(-10.5, -10.5, 6, WHITE) + circle(10.5, 10.5, 6, WHITE))
    return [flood(_DUSK, opacity=0.8) + group(pattern, opacity=0.08) for pattern in patterns]


def paving_veil():
    """Laid over a base, this turns any tint into pastel flagstones."""
    joints = path("M-22-20.5H22M-22 .5H22M-10-20V0M11 1V21", **stroke(INK, 1), opacity=0.16)
    return flood(CANVAS.base, opacity=0.8) + joints


def _rail(y, tone):
    return mass(rounded(60, 4, 0, y=y), tone, depth=1.4, line=THIN)


def _piece(outline, tone):
    return mass(outline, tone, depth=2, line=THIN)


def _post(tone):
    return _piece(rounded(6, 26, 2, y=11), tone) + _piece(oval(4.4, 4.4, y=-4), GOLD)


def fences():
    cross = "".join(at(21, 12, _piece(rounded(42, 3.6, 0), WOOD), turn=turn) for turn in (-18, 18))
    return [_rail(7, CANVAS) + _rail(15, CANVAS) + repeated(_piece("M-4 23V2L0-3L4 2V23Z", CANVAS), 14),
            cord("M-42 1Q-21 18 0 1Q21 18 42 1", RED.base, 2.2) + _post(GOLD),
            repeated(cord("M-9 22V9a9 9 0 0 1 18 0V22", TEAL.light, 2.2), 21) + _rail(14, TEAL),
            repeated(cross, 42) + _rail(3, WOOD) + _post(WOOD),
            "".join(at(x, 0, repeated(_piece("M-5.2 23V4a5.2 5.2 0 0 1 10.4 0V23Z", tone), 21))
                    for x, tone in ((0, PINK), (10.5, CANVAS))),
            repeated(_piece("M-2 22Q-7 15-2 7V3H2V7Q7 15 2 22Z", CANVAS), 14) + _rail(2, RED)]


def stamps():
    """Six motifs to stencil on a wall, each large and as a scatter."""
    motifs = (path(star(11, 5.5), WHITE, **stroke(WHITE, 2)), path(HEART, WHITE), path(PAW, WHITE), clover(WHITE),
              path("M4-11A11 11 0 1 0 11 4A9 9 0 0 1 4-11Z", WHITE), sparkle(0, 0, 13))
    return [(at(0, 0, motif, turn=-12, opacity=0.8),
             group(at(-7, -6, motif, scale=0.62, turn=14), at(9, 8, motif, scale=0.45, turn=-20), opacity=0.8))
            for motif in motifs]
