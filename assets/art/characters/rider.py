"""The rabbit jockeys of the races. A rider is drawn over its sheep, frame for frame."""

from dataclasses import dataclass

from ..kit.palette import BLUE, GREEN, RED, THIN, VIOLET, WHITE, WOOD, Tone
from ..kit.shapes import cord, mass, oval
from ..kit.svg import at, path, stroke
from . import bunny
from .marks import MARKS
from .pose import FALL, HIT, LEAP, SLEEP, WALK, Pose
from .sheets import TO_SMALL


@dataclass(frozen=True)
class Jockey:
    coat: Tone
    silks: Tone
    pennant: bool = False  # Marks the player in the pack.


@dataclass(frozen=True)
class Seat:
    """How the rider takes the pose of its `mount`."""

    mount: Pose
    lean: float = 0
    bounce: float = 0
    ears: float = -24
    eyes: str = "open"
    mouth: str = "smile"
    hand: tuple = (9, -6)


JOCKEYS = (Jockey(bunny.SNOW, RED, True), *map(Jockey, bunny.COATS[1:], (VIOLET, BLUE, GREEN)))

SEATS = (
    *(Seat(pose, 2 + pose.tilt, -pose.nod, -22 - 0.8 * pose.ears) for pose in WALK),
    *(Seat(pose, 12, 1 - pose.nod, -62 - 0.8 * pose.ears, "glare", "laugh") for pose in WALK),
    Seat(HIT[0], 0, 9, -5, "wide", "wail", (13, -15)), Seat(HIT[1], 0, 0, -45, "crossed", "frown", (7, -2)),
    *(Seat(pose, 6, 0, -50 + pose.ears, "shut", pose.mouth, (7, -2)) for pose in SLEEP),
    Seat(LEAP, 2, 3, -28, "happy", "laugh", (14, -16)), Seat(FALL, -6, 5, -4, "happy", "laugh", (14, -16)),
)


def _pennant(silks, flutter):
    cloth = f"M0-55Q6 {-57 + flutter:.1f} 16 {-50 - flutter:.1f}Q6 {-46 + flutter:.1f} 0-44Z"
    stripes = path("M4-58V-42M10-58V-42", **stroke(WHITE, 2.6))
    return at(-5, 0, cord("M0-4V-56", WOOD.light, 1.2, 0.9), mass(cloth, silks, stripes, depth=1.4, line=THIN))


def rider(jockey, seat):
    """In the units of the sheep's rig and about the same origin."""
    coat, mount = jockey.coat, seat.mount
    saddle = mass("M-8-2Q0-4.5 7-2L6 7Q0 9.5-7 7Z", jockey.silks, depth=1.6, line=THIN)
    torso = mass(oval(6, 7, 0, -6), jockey.silks, path("M-7-3L7-9V-6L-7 0Z", WHITE), depth=1.5)
    skull = at(1, -19, bunny.head(coat, seat.eyes, seat.mouth, (seat.ears, seat.ears + 22), 1.5),
               cord("M-10.5-5.5Q0-9.5 10.5-5.5", jockey.silks.base, 2.4), MARKS["stars" if mount in HIT else None],
               scale=0.8)
    body = ((_pennant(jockey.silks, 0.06 * mount.ears) if jockey.pennant and not mount.lying else "")
            + mass(oval(2.8, 2.8, -7, -2), coat, depth=1, line=THIN) + torso + bunny.arm(coat, "M-1-1L1 3.5h2")
            + skull + cord(f"M2-8L{seat.hand[0]} {seat.hand[1]}", coat.base, 2.8))
    seated = at(-11, mount.sink - 7, saddle, at(0, -seat.bounce, body, turn=seat.lean - 0.6 * mount.lean))
    return at(0, 6 - mount.lift, at(0, -6, seated), turn=mount.lean)


def frames():
    """For cells of 42 by 84, whose lower half lies over the sheep."""
    return [at(0, 21, rider(jockey, seat), scale=TO_SMALL) for jockey in JOCKEYS for seat in SEATS]
