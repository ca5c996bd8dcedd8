"""Each game in one glance. A scene is about 104 points wide and 76 high, with its feet near y = 32."""

from dataclasses import replace

from ..characters import mole, monkey, puncher, rider, rocket, wolf
from ..characters.pose import EAT, FALL, HIT, LEAP, WALK, Pose, View
from ..characters.sheep import BLUE_BREED, PINK_BREED, PLAIN, YELLOW, sheep
from ..effects.bursts import impact
from ..effects.melon import melon
from ..kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED
from ..kit.svg import at
from . import pictograms as sign
from ..worlds import items
from . import props, treasure

CHEER = Pose(ears=-14, tilt=-5, eyes="open", mouth="laugh")
SPRINT = replace(LEAP, eyes="glare", lean=2, splay=6)
HURRAH = monkey.Gesture((-20, -7), (20, -7), eyes="happy", mouth="laugh")


def _side(breed, pose, shadow=True):
    return sheep(breed, View.SIDE, pose, shadow)


def flock():
    return (at(-30, 2, _side(PINK_BREED, LEAP), scale=(-0.85, 0.85)) + at(30, 2, _side(BLUE_BREED, LEAP), scale=0.85)
            + at(0, 9, sheep(PLAIN, View.FRONT, CHEER), scale=1.3))


def grazing():
    return "".join((at(-39, 14, props.long_grass(), scale=0.8), at(40, 12, props.long_grass(), scale=0.7),
                    at(-4, 2, _side(PLAIN, EAT[2]), scale=1.45), at(30, 37, props.long_grass(), scale=1.15),
                    at(-36, 39, props.long_grass(), scale=0.9), at(38, -18, sign.heart(RED), scale=0.5, turn=14)))


def harvesting():
    """A sheep among the crops of a row, with one in its mouth."""
    row = ((-38, 20, ORANGE, 1.1), (-20, 26, PINK, 1.15), (26, 26, ORANGE, 1.15), (42, 20, GREEN, 1.1))
    crops = "".join(at(x, y, items.root(tone), scale=scale) for x, y, tone, scale in row)
    return crops + at(4, 0, _side(PLAIN, EAT[1]), scale=1.4) + at(-40, -24, sign.heart(RED), scale=0.5, turn=-12)


def saving():
    return "".join((at(-23, 8, wolf.wolf(wolf.GREY, View.SIDE, replace(HIT[0], mark=None)), scale=0.95),
                    at(-12, -13, impact(), scale=0.65), at(-6, -21, melon(), scale=0.62, turn=25),
                    at(26, 12, _side(PLAIN, LEAP), scale=1.0)))


def chain():
    return (at(-33, -8, _side(PINK_BREED, WALK[2]), scale=0.68) + at(-15, 3, _side(YELLOW, WALK[1]), scale=0.88)
            + at(17, 11, _side(PLAIN, replace(WALK[0], mouth="laugh")), scale=1.12))


def hunting():
    return (at(35, -2, _side(PLAIN, FALL), scale=0.7)
            + at(-16, 8, wolf.wolf(wolf.GREY, View.SIDE, replace(wolf.BITE[0], splay=5)), scale=1.15))


def running():
    return (at(-27, 0, props.streaks()) + at(-33, 30, props.dust(), scale=1.2)
            + at(7, 3, _side(PLAIN, SPRINT), scale=1.4) + at(41, -25, treasure.coin(), scale=0.36))


def _ridden(breed, jockey, seat):
    return _side(breed, seat.mount) + rider.rider(replace(jockey, pennant=False), seat)


def racing():
    return (at(-42, 20, props.chequered_flag(), turn=-6, scale=0.95) + at(-29, 33, props.dust())
            + at(13, 13, _ridden(PLAIN, rider.JOCKEYS[0], replace(rider.SEATS[4], mount=LEAP, bounce=0)), scale=1.12))


def rocketeer():
    return _side(PLAIN, SPRINT, shadow=False) + at(-15, -14, rocket.rocket(), turn=-4, scale=0.9)


def charging():
    return at(-22, 22, props.streaks(BLUE.base), turn=-12) + at(17, 8, rocketeer(), scale=1.25, turn=-12)


def punching():
    struck = mole.mole(mole.MOLES[0], "squeezed", "wail", (-1, 1), lean=6)
    return "".join((at(27, 9, struck, at(0, 25, props.molehill()), scale=0.88), at(11, 10, impact(), scale=0.8),
                    at(-19, 5, puncher.puncher(PLAIN, puncher.STANCES[4]), scale=1.25)))


def duelling():
    return (at(42, -20, treasure.gem(), scale=0.4, turn=15) + at(37, 25, treasure.chest(), scale=0.6)
            + at(-6, 4, monkey.monkey(monkey.GUARD, monkey.ON_GUARD), scale=1.35))


def _flier():
    return props.wings() + monkey.monkey(monkey.FARMER, monkey.Gesture(mouth="laugh"), shadow=False)


def flying():
    coins = (at(x, y, treasure.coin(), scale=0.3) for x, y in ((40, 20), (27, 31)))
    return at(-28, 24, props.streaks(), turn=-18) + at(0, -4, _flier(), scale=1.35, turn=12) + "".join(coins)


def climbing():
    blocks = ((-36, 28, ORANGE), (-12, 28, BLUE), (12, 28, PINK), (36, 28, GREEN), (12, 10, GOLD), (36, 10, ORANGE),
              (36, -8, BLUE))
    return ("".join(at(x, y, props.climbing_block(tone)) for x, y, tone in blocks)
            + at(36, -28, treasure.prize_star(), scale=0.45)
            + at(-19, -10, monkey.monkey(monkey.RINGER, HURRAH, shadow=False), scale=1.15, turn=10))
