"""A wolf cub: all head and tail."""

from ...kit.shapes import mass, oval
from ...kit.svg import at, ellipse
from .. import wolf
from ..pose import Pose, View

TONES = (wolf.GREY.fur, wolf.RED_WOLF.fur, wolf.WHITE_WOLF.fur)


def draw(tone, moment):
    kind = wolf.Kind(tone)
    pose = Pose(ears=10 * moment.step, eyes=moment.eyes, mouth=moment.mouth)
    body = mass(oval(11, 9, 0, 11), tone, ellipse(0, 14, 6, 5, kind.pale), depth=2)
    return (wolf.tail(kind, -8, 16, 8 * moment.step - 18, 0.85) + moment.feet(tone, 13) + body
            + at(0, -3, wolf.head(kind, View.FRONT, pose), scale=1.05))
