"""A jellyfish that swims in the air."""

from ...kit.palette import PINK, VIOLET, WHITE
from ...kit.shapes import cord, mass
from ...kit.svg import at, circle
from .moment import SKY

TONES = (PINK, SKY, VIOLET)

_BELL = "M0-21C13-21 20-11 20 0Q20 7 13 5Q7 9 0 6Q-7 9-13 5Q-20 7-20 0C-20-11-13-21 0-21Z"


def draw(tone, moment):
    sway = 4 * (moment.step or 0.6)
    tentacles = "".join(cord(f"M{x} 4q{sway} 4 0 7.5t{x / 6} 7", tone.light, 2.8) for x in (-12, -4, 4, 12))
    spots = circle(-9, -14, 2.6, WHITE) + circle(-3, -17, 1.4, WHITE) + circle(11, -13, 1.8, WHITE)
    return at(0, moment.step, tentacles, mass(_BELL, tone, spots), moment.face(1, -6))
