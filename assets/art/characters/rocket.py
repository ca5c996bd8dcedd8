"""The rocket that the charging sheep wears on its back."""

from ..kit.palette import BLUE, GOLD, ORANGE, RED, STONE, THIN, WHITE, WOOD
from ..kit.shapes import cloud, cord, mass, rounded
from ..kit.svg import at, circle, path, rect, stroke
from .pose import FALL, HIT, LEAP, SLEEP, WALK
from .sheets import TO_SMALL

_HULL = "M-12-5.5Q-3-9 6-6.5Q13-4.5 17 0Q13 4.5 6 6.5Q-3 9-12 5.5Z"
_FIN = "M-3-6Q-7-13-15-13Q-13-9-12-4Z"
_FLAME = "M0-4.5Q-6-9-13-6.5L-11-4.5Q-18-4-25 0Q-18 4-11 4.5L-13 6.5Q-6 9 0 4.5Z"

# The pose of the sheep underneath, and the length of the flame, where 1 is full thrust.
_FIRINGS = (*zip(WALK, (0.22, 0.32, 0.26)), *zip(WALK, (0.85, 1, 0.92)), *((pose, 0) for pose in (*HIT, *SLEEP)),
            (LEAP, 0.5), (FALL, 0.22))


def _flame(thrust):
    core = at(0, 0, path(_FLAME, GOLD.base), at(0, 0, path(_FLAME, WHITE), scale=0.5), scale=0.68)
    return at(-14, 0, path(_FLAME, ORANGE.base, **stroke(RED.shadow, 1.1)), core, scale=(thrust, 0.45 + 0.65 * thrust))


def rocket(thrust=1.0):
    """Flying right, centred on its hull, which is 32 units long."""
    fin = mass(_FIN, RED, depth=1.5, line=THIN)
    hull = mass(_HULL, BLUE, rect(8, -9, 10, 18, RED.base), path("M8-9V9", **THIN), depth=3)
    return ((_flame(thrust) if thrust else "") + mass(rounded(5, 9, 1.5, -13, 0), STONE, depth=2, line=THIN) + fin
            + at(0, 0, fin, scale=(1, -0.8)) + hull + circle(1, -0.5, 3.2, WHITE, **THIN))


def _pack(pose, thrust):
    buckle = path(rounded(4.6, 4, 1, -12.2, 0), GOLD.base, **THIN)
    strap = cord(f"M-11-10Q-14 0-11 {10.5 - pose.sink:.1f}", WOOD.shadow, 2.2) + buckle
    fumes = at(-36, -19, mass(cloud(4, 3.2, 6), STONE, depth=1.5, line=THIN)) if pose in HIT else ""
    worn = at(0, pose.sink, strap, fumes, at(-18, -13, rocket(thrust), turn=-9, scale=0.95))
    return at(0, 6 - pose.lift, at(0, -6, worn), turn=pose.lean)


def frames():
    """For cells of 84 by 42, shown 10 points above the sheep."""
    return [at(0, 10, _pack(pose, thrust), scale=TO_SMALL) for pose, thrust in _FIRINGS]
