"""Points and prizes. Those that play on top of each other keep to one pentatonic scale."""

import random

from ..instruments import bell, blip, block, chime, chord, phrase, thump, tick
from ..synth import mix, noise, sine
from . import Level, effect

FILES = "_audYRBlia/sfx_"


@effect(Level.BUSY)
def score():
    return block("C6", 0.16) + chime("G6", 0.2).at(0.03) * 0.4


@effect(Level.ACTION, ("G6", "C7"), ("A6", "D7"), ("E6", "A6"), ("C7", "E7"))
def coin(bounce, rest):
    return tick(6000, 0.012) * 0.4 + bell(bounce, 0.12) * 0.7 + bell(rest, 0.45).at(0.055)


@effect(Level.REWARD, ("E6 A6 E7",), ("G6 D7 A6 G7",))
def gem(notes):
    return phrase(chime, notes, 0.045, 0.5)


@effect(Level.EVENT)
def get_gem():
    return phrase(chime, "C6 E6 G6 A6 C7 E7 G7", 0.055, 0.6) + chord(chime, "C6 G6 E7", 1.1).at(0.42) * 1.6


@effect(Level.REWARD)
def get_token():
    """Heavier than a coin."""
    return phrase(bell, "G5 C6 E6", 0.07, 0.35) + bell("G6", 0.8).at(0.21) + block("C5") * 0.6


@effect(Level.REWARD)
def get_chance():
    return phrase(blip, "D5 A5 G5 D6", 0.075, 0.22) + blip("G6", 0.55).at(0.3)


@effect(Level.REWARD, ("C5 E5 G5",), ("D5 G5 C6",), ("E5 A5 G5 C6",), ("G5 E5 A5 D6",))
def rescue(notes):
    return sine((300, 800), 0.08).struck() * 0.6 + phrase(block, notes, 0.065, 0.35).at(0.02)


@effect(Level.EVENT)
def cash():
    """A till: the lever, the drawer, the bell and some loose change."""
    drawer = tick(1400, 0.06) + thump(170, 0.1) * 0.6 + tick(2600, 0.07, seed=1).at(0.07)
    change = phrase(bell, "E7 A7 D7 G7 C7 A7", 0.047, 0.12)
    return drawer + chord(bell, "C7 E7", 1).at(0.15) * 1.3 + change.at(0.26) * 0.25


@effect(Level.REWARD)
def applause():
    """A dozen pairs of hands, each with its own tone and pace, and one whistle."""
    chance = random.Random(1)
    seconds = 2.6

    def hands(person):
        tone, pace = 900 + 1700 * chance.random(), 0.17 + 0.09 * chance.random()
        start, unevenness = 0.017 * person, 0.02 * person
        times = (start + pace * (clap + unevenness * chance.random()) for clap in range(int(seconds / pace)))
        return mix(tick(tone, 0.06, seed=time).at(time) for time in times)

    crowd = mix(hands(person) for person in range(12)).driven(2) + noise(seconds).bandpass(1500, 0.8) * 0.15
    whistle = sine((1500, 2400, 2500, 2450, 1900), 0.5, vibrato=(9, 0.01)).faded(0.05, 0.15)
    return crowd * (0.7, 1, 1, 0.8, 0.4, 0) + whistle.at(0.35) * 0.12
