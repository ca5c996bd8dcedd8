"""The poses of the four-legged characters, and the order in which a sheet holds them."""

import math
from dataclasses import dataclass
from enum import Enum


class View(Enum):
    """In the order of a sheet's rows. The side view looks right."""

    SIDE = 0
    FRONT = 1
    BACK = 2


@dataclass(frozen=True)
class Pose:
    """Offsets from standing still, in rig units and degrees."""

    stride: float | None = None  # Phase of the walk, in radians.
    splay: float = 0  # How far the feet reach away from under the body.
    lift: float = 0  # Height of the whole figure over the ground.
    sink: float = 0  # How far the body drops between the legs; from `LYING` on they are folded away.
    squash: float = 0
    lean: float = 0
    nod: float = 0  # How far the head drops.
    tilt: float = 0
    ears: float = 0  # Droop; negative pricks them up.
    eyes: str = "open"
    mouth: str = "smile"
    mark: str | None = None
    bite: int = 0  # Step of a mouthful, from 1.

    @property
    def lying(self):
        return self.sink >= LYING


LYING = 6
STAND = Pose()


def walking(share):
    """The pose `share` of the way through a stride. The head and the ears lag behind the body's bob."""
    phase = math.tau * share + 0.5
    bob, lag = math.cos(2 * phase), math.cos(2 * phase - 1.1)
    return Pose(stride=phase, sink=-1.1 * bob, squash=-0.03 * bob, nod=-1.1 * lag, tilt=3 * math.sin(phase),
                ears=12 * lag)


WALK = tuple(walking(step / 3) for step in range(3))
EAT = (Pose(nod=1, tilt=-4, ears=-18, eyes="happy", mouth="laugh", bite=1),
       Pose(sink=1.5, squash=0.04, lean=5, nod=8, tilt=7, ears=10, eyes="shut", mouth="chew", bite=2),
       Pose(sink=0.5, lean=2, nod=4, tilt=-3, ears=-4, eyes="happy", mouth="chew", bite=3))
HIT = (Pose(splay=4, sink=1, squash=-0.04, lean=-7, nod=1, tilt=-9, ears=-38, eyes="squeezed", mouth="wail",
            mark="stars"),
       Pose(splay=5.5, sink=4.5, squash=0.08, nod=6, tilt=9, ears=26, eyes="crossed", mouth="frown",
            mark="stars turned"))
SLEEP = (Pose(sink=7.5, squash=0.07, nod=13, tilt=6, ears=16, eyes="shut", mark="snooze"),
         Pose(sink=6.5, squash=0.01, nod=12, tilt=3, ears=8, eyes="shut", mouth="snore", mark="snore"))
LEAP = Pose(splay=4, lift=3.5, squash=-0.04, lean=-8, nod=1, tilt=-5, ears=14, eyes="happy", mouth="laugh")
FALL = Pose(splay=-2, lift=3, lean=4, nod=2, tilt=1, ears=-62, eyes="wide", mouth="gasp", mark="sweat")

FULL_ROW = (*WALK, *EAT, *HIT, *SLEEP, LEAP, FALL)
