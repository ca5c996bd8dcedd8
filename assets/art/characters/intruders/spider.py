"""A spider."""

from ...kit.palette import ORANGE, RED, VIOLET, WHITE
from ...kit.shapes import cord, mass, oval
from ...kit.svg import at, path, stroke

TONES = (VIOLET, ORANGE, RED)


def draw(tone, moment):
    legs = ""
    for side in (-1, 1):
        for index, (knee, foot) in enumerate((((22, -12), (25, 4)), ((21, -3), (23, 13)), ((19, 5), (19, 19)),
                                              ((13, 13), (11, 22)))):
            raised = 3 * (side * moment.step == (-1) ** index)
            legs += at(0, 0, cord(f"M8 6Q{knee[0]} {knee[1] - raised} {foot[0]} {foot[1] - raised}", tone.light, 2),
                       scale=(side, 1))
    stripes = path("M-12-12Q0-18 12-12M-13-6Q0-12 13-6", **stroke(WHITE, 2.2))
    return (legs + mass(oval(13, 12, 0, -8), tone, stripes) + mass(oval(15, 11.5, 0, 7), tone, depth=2.5)
            + moment.face(1, 5, 12))
