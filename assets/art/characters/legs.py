"""The legs and the stance that the sheep and the wolves have in common."""

import math

from ..kit.palette import INK, THIN, mix
from ..kit.shapes import ground_shadow
from ..kit.svg import at, clipped, path, rect
from .pose import View

GROUND = 23

_LEG = "M-2.7-13L-2.2-1.6Q-2.2 0-.6 0H.6Q2.2 0 2.2-1.6L2.7-13Z"

# For each view, from back to front: x, whether it is on the far side, phase in the stride, direction of a splay.
_FROM_AHEAD = ((-10.5, True, math.pi, -1), (10.5, True, 0, 1), (-5.5, False, 0, -1), (5.5, False, math.pi, 1))
_PLACES = {
    View.SIDE: ((-8, True, math.pi, -1), (5.5, True, 0, 1), (-12.5, False, 0, -1), (1, False, math.pi, 1)),
    View.FRONT: _FROM_AHEAD,
    View.BACK: _FROM_AHEAD,
}


def _leg(colour, foot):
    return path(_LEG, colour) + clipped(_LEG, rect(-3, -2.8, 6, 3, foot)) + path(_LEG, **THIN)


def legs(view, pose, colour, foot):
    """Four legs, moved by their feet: the hips stay hidden in the body that is drawn over them."""
    if pose.lying:
        return ""
    drawing = ""
    for x, far, phase, outward in _PLACES[view]:
        swing = raised = 0
        if pose.stride is not None:
            swing = 3 * math.sin(pose.stride + phase) if view is View.SIDE else 0
            raised = (2.2 if view is View.SIDE else 3.2) * max(0, math.cos(pose.stride + phase))
        reach = swing + outward * pose.splay
        colours = (mix(colour, INK, 0.22), mix(foot, INK, 0.35)) if far else (colour, foot)
        drawing += at(x + reach, GROUND - 2.2 * far - raised, _leg(*colours), skew=5 * reach)
    return drawing


def squashed(x, y, pose, *drawings):
    """`drawings` as a body centred on (x, y) that sinks and squashes with `pose`."""
    return at(x, y + pose.sink, *drawings, scale=(1 + pose.squash, 1 - pose.squash))


def standing(view, pose, figure, shadow=True):
    """`figure` lifted and leant as `pose` says, over its shadow."""
    side = view is View.SIDE
    under = ground_shadow(-2 * side, GROUND - 1, 18 - pose.lift, 4.2 - 0.2 * pose.lift) if shadow else ""
    return under + at(0, 6 - pose.lift, at(0, -6, figure), turn=pose.lean * (1 if side else 0.3))
