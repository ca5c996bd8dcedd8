"""The platformer's runner: a monkey of the family seen from the side, on a sheet of 16 cells of 64 x 70 a row.

Each row holds one motion facing right from its left edge and the same pictures mirrored from its right edge inwards:
row 1 standing (5 pictures), row 2 walking (8), row 4 running (4), row 5 jumping (4). The feet stand 22 points below
a cell's centre, where the game probes for ground.
"""

import math
from dataclasses import dataclass

from ..characters.monkey import RINGER, head
from ..kit.palette import SKIN, THIN
from ..kit.shapes import cord, ground_shadow, mass, oval
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, ellipse

WHO = RINGER
CELL = Grid(64, 70, sheet=1024)
COLUMNS, ROWS = 16, 14
FEET = 22  # Below the cell's centre.


@dataclass(frozen=True)
class Pose:
    near_foot: tuple = (4, 0)  # x, and how high it is lifted
    far_foot: tuple = (-4, 0)
    near_hand: tuple = (7, 14)
    far_hand: tuple = (-5, 14)
    lean: float = 0  # Degrees forward.
    bob: float = 0  # Points up.
    look: str = "open"
    voice: str = "smile"
    grounded: bool = True


def _leg(hip, foot, tone):
    (hx, hy), (fx, fy) = hip, foot
    knee = ((hx + fx) / 2 + 3.5, (hy + fy) / 2 - 1.5)
    return (cord(f"M{hx:.2f} {hy:.2f}Q{knee[0]:.2f} {knee[1]:.2f} {fx:.2f} {fy - 1:.2f}", tone, 3.6)
            + mass(oval(4.4, 2.3, fx + 1.6, fy - 1.2), SKIN, depth=0.8, line=THIN))


def _arm(shoulder, hand, tone):
    (sx, sy), (x, y) = shoulder, hand
    elbow = ((sx + x) / 2 - 2.5, (sy + y) / 2 + 1.5)
    return (cord(f"M{sx:.2f} {sy:.2f}Q{elbow[0]:.2f} {elbow[1]:.2f} {x:.2f} {y:.2f}", tone, 3.1)
            + circle(x, y, 2.6, SKIN.base, **THIN))


def runner(pose):
    """The runner facing right, its feet on y = 22 unless lifted."""
    top = -pose.bob
    hip = (0, FEET - 10 + top)
    feet = [(x, FEET - lift) for x, lift in (pose.far_foot, pose.near_foot)]
    shoulder = (1.5, FEET - 21 + top)
    tail = cord(f"M-5 {hip[1]:.2f}Q-15 {hip[1] + 4:.2f}-18 {hip[1] - 5:.2f}T-13 {hip[1] - 13:.2f}", WHO.fur.base, 2.4)
    body = at(0, hip[1], mass(oval(8, 9.5, 0.5, -5), WHO.fur, ellipse(2.5, -3, 4.6, 5.6, SKIN.light), depth=2),
              turn=pose.lean * 0.8)
    kerchief = at(0, hip[1], "<path d='M-5.5-12.5H7.5L2-6Z' fill='%s' stroke='#54354a' stroke-width='1.1' "
                  "stroke-linejoin='round'/>" % WHO.cloth.base, turn=pose.lean * 0.8)
    skull = at(3 + pose.lean * 0.25, FEET - 34 + top, head(WHO, pose.look, pose.voice), turn=pose.lean * 0.5,
               scale=0.95)
    figure = (_arm(shoulder, (pose.far_hand[0], pose.far_hand[1] + top), WHO.fur.shadow)
              + _leg((hip[0] - 1.5, hip[1]), feet[0], WHO.fur.shadow) + tail + body
              + _leg((hip[0] + 1.5, hip[1]), feet[1], WHO.fur.base) + kerchief + skull
              + _arm(shoulder, (pose.near_hand[0], pose.near_hand[1] + top), WHO.fur.base))
    lifted = max(pose.near_foot[1], pose.far_foot[1]) if pose.grounded else 12
    shadow = ground_shadow(0, FEET + 0.5, 13 - lifted * 0.4, 3)
    return shadow + figure


def _standing():
    for index in range(5):
        breath = math.sin(math.tau * index / 5)
        yield Pose(near_hand=(7, 14 + 0.6 * breath), far_hand=(-5, 14 + 0.6 * breath), bob=0.7 * breath,
                   look="shut" if index == 3 else "open")


def _walking():
    for index in range(8):
        angle = math.tau * index / 8
        swing, lift = -7 * math.cos(angle), 3.5 * max(0.0, math.sin(angle))
        back_lift = 3.5 * max(0.0, -math.sin(angle))
        yield Pose(near_foot=(swing, lift), far_foot=(-swing, back_lift), near_hand=(1.5 - swing * 0.8, 13),
                   far_hand=(1.5 + swing * 0.8, 13), lean=4, bob=1.3 * abs(math.sin(angle)))


def _running():
    for index in range(4):
        angle = math.tau * index / 4 + math.pi / 4
        swing = -11 * math.cos(angle)
        yield Pose(near_foot=(swing + 2, 6 * max(0.0, math.sin(angle))),
                   far_foot=(2 - swing, 6 * max(0.0, -math.sin(angle))),
                   near_hand=(4 - swing * 0.6, 6), far_hand=(4 + swing * 0.6, 6), lean=13,
                   bob=2.2 * abs(math.sin(angle)), voice="laugh")


def _jumping():
    yield Pose((3, 0), (-5, 2), (10, -12), (-6, -10), lean=6, bob=1, look="happy", voice="laugh", grounded=False)
    yield Pose((6, 8), (-1, 6), (12, 2), (-8, -2), lean=8, bob=3, look="happy", voice="laugh", grounded=False)
    yield Pose((5, 5), (-4, 9), (13, -6), (-10, -8), lean=4, bob=2, look="wide", voice="gasp", grounded=False)
    yield Pose((4, 1), (-3, 4), (11, -10), (-9, -11), lean=0, bob=1, look="wide", voice="gasp", grounded=False)


ROWS_OF_POSES = ((1, _standing), (2, _walking), (4, _running), (5, _jumping))


def _sheet():
    cells = {}
    for row, poses in ROWS_OF_POSES:
        first = (row - 1) * COLUMNS + 1
        for index, pose in enumerate(poses()):
            drawing = runner(pose)
            cells[first + index] = drawing
            cells[first + COLUMNS - 1 - index] = at(0, 0, drawing, scale=(-1, 1))
    return CELL.cells(cells)


PICTURES = [Picture("_imgKV2/runner", _sheet, width=CELL.width * COLUMNS, height=CELL.height * ROWS)]
