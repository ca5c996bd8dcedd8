"""The flying game: wing beats, the bump into a column and the tumble, the chime of a pair passed, and the shop's till.

The screens' sounds are the climbing game's and the reward sounds the family's; what is the flying game's own is
below.
"""

from ..instruments import bell, block, chime, thump, tick, whoosh
from ..synth import crackle, mix, noise, series, sine
from . import Effect, Level, effect, movement, rewards
from .climbing import applause, bgmtest, click, countdown
from .interface import flippage, flippageL, notice
from .rewards import cash, coin, get_token

__all__ = ["applause", "bgmtest", "click", "countdown", "flippage", "flippageL", "notice", "cash", "coin",
           "get_token"]


def _renamed(name, marked, variant=None):
    """`marked` under the key `name`; of one with variants, only `variant` (from 1)."""
    arguments = marked.variants[variant - 1] if variant else ()

    def recipe():
        return marked.recipe(*arguments)

    recipe.__name__ = name
    return Effect(recipe, marked.level, ())


gem1 = _renamed("gem1", rewards.gem, 1)
gem2 = _renamed("gem2", rewards.gem, 2)
rising2 = _renamed("rising2", movement.rising, 2)


@effect(Level.BUSY, ((520, 880), 1), ((560, 960), 2), ((480, 820), 3), ((600, 1020), 4))
def jump(pitch, seed):
    """One beat of small wings: a puff of air that lifts, and a light flutter."""
    puff = whoosh((700, 2600), 0.14, seed).faded(0.004, 0.08)
    lift = sine(pitch, 0.09, vibrato=(40, 0.015)).struck(0.003) * 0.35
    flutter = series((tick(2200 + 300 * index, 0.02, seed + index) for index in range(3)), 0.025) * 0.3
    return puff + lift + flutter.at(0.02)


@effect(Level.EVENT, (210, 1), (160, 2))
def hit(pitch, seed):
    """A head against stone: a hollow bonk, a crack and a wobble of stars."""
    bonk = block(pitch, 0.3) * 1.2 + thump(pitch / 2, 0.25).driven(2)
    crack = noise(0.09, seed).bandpass(2600, 2).struck(0.001) * 0.7
    stars = mix(chime(pitch * ratio, 0.4).at(0.05 + 0.04 * index) * 0.2
                for index, ratio in enumerate((8, 10, 12)))
    return bonk + crack + stars


@effect(Level.ACTION, ((1300, 900, 560, 320), 0.7, 7), ((1100, 760, 480, 260), 0.85, 10))
def fall(pitch, seconds, warble):
    """A tumble down to the ground: a falling whistle, then a soft landing in the grass."""
    whistle = sine(pitch, seconds, vibrato=(warble, 0.03)).faded(0.01, 0.1)
    landing = thump(110, 0.28).driven(2).at(seconds - 0.03) + crackle(0.2, 90, 3).bandpass(3000).at(seconds) * 0.4
    return whistle * 0.8 + landing


@effect(Level.BUSY)
def score():
    """Through the columns: two bright notes a fifth apart."""
    return chime("E6", 0.3) + chime("B6", 0.4).at(0.06) * 0.8 + tick(7000, 0.01) * 0.3


@effect(Level.ACTION)
def dice():
    """Two dice shaken in a cupped hand, then thrown."""
    rattle = mix(block(900 + 140 * (index % 3), 0.04).at(0.035 * index) * (0.5 + 0.1 * (index % 2))
                 for index in range(9))
    return rattle + block(1200, 0.08).at(0.36) + block(1050, 0.08).at(0.42) * 0.8


@effect(Level.STEP)
def gem():
    """One glassy tick, quick enough to play every frame as the gem counter runs down."""
    return chime("A7", 0.09).struck(0.001) * 0.6 + tick(8000, 0.008) * 0.3
