"""Each game as one close-up, for titles and icons. A mascot fits a box of about 48 points round the origin."""

from ..characters import monkey, puncher, wolf
from ..characters.pose import EAT, Pose, View
from ..characters.sheep import PINK_BREED, PLAIN, YELLOW, fleece, head, sheep
from ..kit.palette import ORANGE, RED
from ..kit.shapes import cord
from ..kit.svg import at
from ..worlds import items
from ..swipe.sword import sword
from . import props, vignettes
from .vignettes import CHEER


def lamb(breed=PLAIN, pose=CHEER):
    return (at(0, 10, fleece(breed.wool, View.FRONT), scale=0.95)
            + at(0, 0, head(breed, View.FRONT, pose), turn=pose.tilt, scale=1.2))


def grazer():
    return (lamb(pose=EAT[2]) + at(-14, 23, props.long_grass(), scale=0.72)
            + at(14, 23, props.long_grass(), scale=(-0.72, 0.72)))


def harvester():
    return lamb(pose=EAT[1]) + at(-15, 22, items.root(ORANGE), turn=-16, scale=0.62)


def rescued():
    return props.life_ring() + at(0, 2, head(PLAIN, View.FRONT, CHEER), turn=6, scale=1.05)


def leader():
    return (at(-12, -9, head(PINK_BREED), turn=-12, scale=0.66) + at(12, -9, head(YELLOW), turn=12, scale=0.66)
            + at(0, 11, head(PLAIN, View.FRONT, CHEER), scale=1.0))


def hunter():
    return at(0, 3, wolf.head(wolf.GREY, View.FRONT, Pose(mouth="laugh")), turn=-6, scale=1.2)


def runner():
    return (at(-13, 12, props.streaks(), scale=0.55)
            + at(2, 3, sheep(PLAIN, View.SIDE, vignettes.SPRINT, shadow=False), scale=0.86))


def racer():
    return (at(-13, 24, props.chequered_flag(), turn=-7, scale=(1.15, 0.98))
            + at(5, 10, head(PLAIN, View.FRONT, CHEER), turn=6, scale=1.05))


def rocketeer():
    return at(8, 2, vignettes.rocketeer(), turn=-24, scale=0.74)


def boxer():
    headband = cord("M-10.5-4.5Q0-7.5 10.5-4.5", RED.base, 1.8, 0.9)
    face = head(PLAIN, View.FRONT, Pose(eyes="glare", mouth="laugh")) + headband
    glove = puncher.glove(14, 14, -110, 1.25)
    return at(0, -1, face, scale=1.2) + glove + at(0, 0, glove, scale=(-1, 1))


def ape(who):
    return at(0, 3, monkey.head(who, "open", "laugh"), turn=-5, scale=1.25)


def swordsman():
    """The guard with the sword raised behind it."""
    return at(12, -4, sword(), turn=35, scale=0.5) + ape(monkey.GUARD)
