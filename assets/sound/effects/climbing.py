"""The climbing game: hops up the wall, the four ways a tile breaks, the fall, and the shared signals."""

import random

from ..instruments import bell, block, chime, thump, tick, whoosh
from ..synth import crackle, mix, noise, series, sine
from . import Level, effect

FILES = "_audKfar/sfx_"


@effect(Level.TOUCH)
def click():
    """A hollow bamboo knock."""
    return block(760, 0.12) + sine((1300, 1100), 0.05).struck() * 0.3


@effect(Level.ACTION)
def bgmtest():
    """Two notes of a log drum; short, since the music slider plays it as it moves."""
    return block("A4", 0.2) + block("E5", 0.2).at(0.09) * 0.6


@effect(Level.ACTION)
def countdown():
    return block("C6", 0.16) + tick(3200, 0.02) * 0.3


@effect(Level.REWARD)
def ring():
    """An alarm clock calls time."""
    strokes = ((bell("C7", 0.18) + bell("E7", 0.15) * 0.5) * force for force in (1, 0.8) * 6)
    return series(strokes, 0.055)


@effect(Level.REWARD)
def applause():
    """A troop that claps and hoots: quicker hands than the sheep's crowd, and two monkey calls."""
    chance = random.Random(7)
    seconds = 2.4

    def hands(person):
        tone, pace = 1100 + 1900 * chance.random(), 0.12 + 0.07 * chance.random()
        times = (0.02 * person + pace * (clap + 0.3 * chance.random()) for clap in range(int(seconds / pace)))
        return mix(tick(tone, 0.05, seed=100 + round(time * 1000)).at(time) for time in times)

    crowd = mix(hands(person) for person in range(10)).driven(2) + noise(seconds, 7).bandpass(1800, 0.8) * 0.12
    hoot = sine((700, 1300, 1150), 0.22, vibrato=(14, 0.03)).faded(0.02, 0.08)
    return crowd * (0.7, 1, 1, 0.8, 0.4, 0) + (hoot.at(0.3) + hoot.at(0.62) * 0.8) * 0.25


@effect(Level.BUSY, ((420, 760), 1), ((470, 860), 2), ((390, 700), 3), ((520, 940), 4))
def jump(pitch, seed):
    """A quick hand-over-hand hop: a springy rise and a soft slap of the palm."""
    spring = sine(pitch, 0.11, vibrato=(30, 0.02)).struck(0.004) * 0.7
    return spring + tick(2600, 0.03, seed).at(0.07) * 0.5 + thump(160, 0.07).at(0.07) * 0.6


@effect(Level.ACTION)
def break1():
    """Mossy stone: a crunch and rolling pebbles."""
    crunch = noise(0.25, 1).bandpass(900, 1.5).struck(0.002)
    pebbles = crackle(0.45, 60, 1).bandpass(2400).faded(0.01, 0.2) * 0.6
    return crunch + thump(90, 0.2) + pebbles.at(0.05)


@effect(Level.ACTION)
def break2():
    """Planks: a dry crack and a splintering tail."""
    crack = block(180, 0.2) + noise(0.08, 2).bandpass(3200, 3).struck(0.001)
    return crack + crackle(0.3, 120, 2).bandpass(3800).faded(0.005, 0.2).at(0.03) * 0.7


@effect(Level.ACTION)
def break3():
    """Ice: a shatter of glassy shards."""
    shards = mix(chime(pitch, 0.35).at(0.025 * index) * (0.8 - 0.1 * index)
                 for index, pitch in enumerate((2100, 2900, 2500, 3600, 3100)))
    return noise(0.12, 3).bandpass(5200, 2).struck(0.001) * 0.8 + shards * 0.5


@effect(Level.ACTION)
def break4():
    """Bricks: a heavy knock and chunks that tumble."""
    knock = thump(110, 0.25).driven(2) + noise(0.2, 4).bandpass(700, 1.2).struck(0.002)
    chunks = series((block(240 - 30 * index, 0.12) for index in range(3)), 0.08) * 0.5
    return knock + chunks.at(0.1)


@effect(Level.ACTION, ((1500, 1000, 640, 360), 0.75, 6), ((1200, 850, 520, 280), 0.9, 9))
def fall(pitch, seconds, warble):
    """A slide whistle down the wall, and the bump at the bottom."""
    whistle = (sine(pitch, seconds, vibrato=(warble, 0.025)) + noise(seconds).bandpass(pitch, 12) * 0.3)
    landing = thump(120, 0.3).driven(2).at(seconds - 0.02) * 1.3 + whoosh((900, 300), 0.3).at(seconds - 0.1) * 0.4
    return whistle.faded(0.01, 0.08) + landing
