"""The sword fighter: the guard monkey in a wide stance, arms out for the sword. The game shows it turned and
tinted red as the foe, so it reads the same way up and upside down."""

from ..characters.monkey import GUARD, Gesture, monkey
from ..kit.sheet import Picture
from ..kit.svg import at

WIDTH, HEIGHT = 100, 67
STANCE = Gesture((-23, 3), (23, 3), eyes="glare", mouth="grit", lean=0)


def fighter():
    """About the origin: 100 by 67 units, the feet near the foot of the box."""
    return at(0, 0, monkey(GUARD, STANCE), scale=1.12)


PICTURES = [Picture("_imgKbis/fighter", lambda: at(WIDTH / 2, HEIGHT / 2 + 1, fighter()), WIDTH, HEIGHT)]
