"""The flying game: wing beats, the bump into a column and the tumble, the chime of a pair passed, the shop's till
and its counters, and the screens' signals, all in the airy voice of bells and chimes.
"""

import random

from ..instruments import bell, blip, block, chime, chord, phrase, thump, tick, whoosh
from ..synth import crackle, mix, noise, series, sine
from . import Level, effect

FILES = "_audKY/sfx_"


@effect(Level.TOUCH)
def click():
    """A light wooden tap with a breath of air."""
    return block(1040, 0.1) + sine((1900, 1500), 0.04).struck() * 0.25 + whoosh((3000, 5000), 0.05, 3) * 0.2


@effect(Level.ACTION)
def bgmtest():
    return chime("D6", 0.2) + chime("A6", 0.2).at(0.08) * 0.6


@effect(Level.ACTION)
def countdown():
    return bell("F5", 0.2) + tick(4200, 0.015) * 0.3


@effect(Level.REWARD)
def notice():
    return phrase(chime, "B5 F#6", 0.09, 0.35)


@effect(Level.REWARD)
def applause():
    """A troop in the treetops that claps, and a bird that whistles along."""
    chance = random.Random(23)
    seconds = 2.2

    def hands(person):
        tone, pace = 900 + 2300 * chance.random(), 0.1 + 0.08 * chance.random()
        times = (0.015 * person + pace * (clap + 0.35 * chance.random()) for clap in range(int(seconds / pace)))
        return mix(tick(tone, 0.04, seed=200 + round(time * 1000)).at(time) for time in times)

    crowd = mix(hands(person) for person in range(12)).driven(2) + noise(seconds, 11).bandpass(2400, 0.7) * 0.1
    whistle = sine((1800, 2600, 2200, 3000), 0.5, vibrato=(22, 0.04)).faded(0.02, 0.1)
    return crowd * (0.6, 1, 1, 0.7, 0.3, 0) + whistle.at(0.2) * 0.2


@effect(Level.EVENT)
def cash():
    """A little till in the shop: the key, the drawer, a high bell and a trickle of change."""
    drawer = tick(1800, 0.05) + thump(210, 0.09) * 0.5 + tick(3400, 0.05, seed=4).at(0.06)
    change = phrase(chime, "D7 G7 B7 E7 A7", 0.05, 0.12)
    return drawer + chord(chime, "G6 D7", 0.9).at(0.13) * 1.2 + change.at(0.24) * 0.25


@effect(Level.ACTION, ("A6", "D7"), ("B6", "E7"), ("F#6", "B6"), ("D7", "F#7"))
def coin(bounce, rest):
    """A coin that rings on a branch."""
    return tick(7200, 0.01) * 0.35 + chime(bounce, 0.1) * 0.7 + chime(rest, 0.4).at(0.05)


@effect(Level.REWARD, ("F6 B6 F7",), ("A6 E7 B6 A7",))
def gem(notes):
    """A gem paid out: a glassy run."""
    return phrase(bell, notes, 0.05, 0.45) + chime("E8", 0.3).at(0.12) * 0.2


@effect(Level.REWARD)
def get_token():
    """The daily gift: heavier than a gem, a little fanfare of bells."""
    return phrase(bell, "A5 D6 F#6", 0.08, 0.3) + bell("A6", 0.7).at(0.24) + block("D5") * 0.5


@effect(Level.BUSY, ((1600, 4200), 0.15, 5), ((3600, 1900), 0.19, 6))
def flippage(sweep, seconds, seed):
    """A row of the shop turns: leaves brushed aside."""
    return whoosh(sweep, seconds, seed).faded(0.005, 0.06) + tick(5200, 0.012, seed).at(seconds * 0.6) * 0.3


@effect(Level.BUSY)
def flippageL():
    return whoosh((1200, 3400, 1600), 0.32, 9).faded(0.01, 0.1) * 0.9


def _rising():
    """The daily gift pops up: a rising whistle with a sparkle at its top."""
    rise = sine((500, 760, 1500), 0.55, vibrato=(9, 0.02)).faded(0.02, 0.1)
    return rise + chime("C7", 0.3).at(0.45) * 0.3


# Keys that the game names with a number of their own.
_rising.__name__ = "rising2"
rising = effect(Level.ACTION)(_rising)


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


def _gem_tick():
    """One glassy tick, quick enough to play every frame as the gem counter runs down."""
    return chime("A7", 0.09).struck(0.001) * 0.6 + tick(8000, 0.008) * 0.3


_gem_tick.__name__ = "gem"
gem_tick = effect(Level.STEP)(_gem_tick)
