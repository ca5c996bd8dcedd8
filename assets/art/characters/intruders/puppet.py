"""A wooden puppet on strings."""

from ...kit.palette import RED, THIN, VIOLET, WHITE, WOOD, Tone
from ...kit.shapes import cord, mass, oval
from ...kit.svg import circle, path, stroke
from .moment import SKY

TONES = (RED, SKY, VIOLET)


def draw(tone, moment):
    strings = limbs = ""
    for side in (-1, 1):
        hand_y = 7 + 4 * side * moment.step
        strings += path(f"M{19 * side}-22V{hand_y}", **stroke(WHITE, 0.9))
        limbs += cord(f"M{5 * side} 9L{19 * side} {hand_y}", WOOD.light, 2.6)
        limbs += circle(19 * side, hand_y, 2.8, WHITE, **THIN)
    bar = cord("M-20-22.5H20", WOOD.base, 2.2)
    smock = mass("M-6 4H6L11 18Q0 21-11 18Z", tone, circle(0, 11, 1.3, WHITE), circle(0, 15.5, 1.3, WHITE), depth=2)
    skull = mass(oval(13.5, 11.5, 0, -4), Tone("#ffe9c4", "#f5cf9c", WOOD.base), depth=2)
    cap = mass("M-11-11Q-4-22 3-23Q9-19 11-11Q0-14-11-11Z", tone, depth=1.5)
    return strings + bar + moment.feet(WOOD, 11) + limbs + smock + skull + cap + moment.face(1, -4, 11)
