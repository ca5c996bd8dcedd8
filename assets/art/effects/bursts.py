"""Sharp, bright things that show for a moment."""

import math

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, WHITE, Tone
from ..kit.shapes import cloud, mass, polygon, rounded, star
from ..kit.svg import at, circle, path, stroke


def explosion():
    fire = mass(cloud(15, 15, 9), Tone(ORANGE.light, ORANGE.base, RED.base), depth=3.5, line=stroke(RED.shadow, 0.9))
    return fire + at(-1, -1.5, path(cloud(9.5, 9.5, 7, 1), GOLD.base), path(cloud(4.8, 4.8, 5), "#fffbe0"))


def impact():
    radii = [(17.5 + 2 * math.sin(2.4 * corner)) if corner % 2 else 9 for corner in range(18)]
    outline = polygon((radius * math.cos(math.tau * corner / 18), radius * math.sin(math.tau * corner / 18))
                      for corner, radius in enumerate(radii))
    return path(outline, GOLD.base, **stroke(ORANGE.shadow, 0.9)) + at(0, 0, path(outline, WHITE), scale=0.6)


def slashes():
    blade = path("M-18 7Q0-14 18 7Q0-4-18 7Z", WHITE, **stroke(BLUE.base, 1))
    crossed = "".join(at(0, 0, at(0, 3, blade), turn=turn, scale=0.9) for turn in (45, -45))
    return [at(0, 0, blade, turn=-35), crossed]


def bell_note():
    note = "M-1 5V-9Q3-5 7-4Q8 0 5.5 2Q5.5-2 1.5-2.5V5.5A4.3 3.7 0 1 1-1 2.2Z"
    return at(0, 0, path(note, **stroke(INK, 2)), path(note, GOLD.base))


def dash():
    """A bow wave and speed lines round somebody who dashes to the right. It is turned to the way of the dash."""
    wave = path("M2-18Q19-13 19.5 0Q19 13 2 18Q15 11 15.5 0Q15-11 2-18Z", GOLD.light, **stroke(ORANGE.base, 0.9))
    lines = "M-2-15.5H-13M-13-7H-19M-13 7H-19M-2 15.5H-13"
    return wave + path(lines, **stroke(ORANGE.base, 3)) + path(lines, **stroke(WHITE, 1.6))


def fireballs():
    """What the sapper monkey throws at a bomb sheep; they fly to the right."""
    flame = "M7-9Q-2-11-9-8L-6-5Q-13-5-18 0Q-12 4-7 4L-10 8Q-2 11 7 9A9.2 9.2 0 0 0 7-9Z"
    ball = (path(flame, ORANGE.base, **stroke(RED.shadow, 1.2)) + at(3.5, 0, path(flame, GOLD.base), scale=0.62)
            + circle(8, 0, 3.2, WHITE))
    return [ball, at(0, 0, ball, scale=(0.9, -0.9))]


def confetti():
    line = stroke(INK, 0.7)
    streamer = "M-7 4Q-7-5-2-1T2-1T7-4"
    return [mass(star(8, 4.2), GOLD, depth=1.5, line=line),
            mass("M0 7C-12-1-5-10 0-3.5C5-10 12-1 0 7Z", PINK, depth=1.5, line=line),
            path(streamer, **stroke(INK, 4.4)) + path(streamer, **stroke(BLUE.base, 3)),
            at(0, 0, mass(rounded(12, 7, 1.5), GREEN, depth=1.5, line=line), turn=-25)]
