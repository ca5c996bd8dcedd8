"""Blows, bombs and blunders, all of the cartoon kind."""

from ..instruments import block, buzzer, horn, thump, tick
from ..synth import crackle, noise, series, sine
from . import Level, effect

FILES = "_audYRBlia/sfx_"


@effect(Level.ACTION, (150, 1300, 1), (190, 1900, 2), (120, 950, 3), (230, 1600, 4))
def impact(pitch, slap, seed):
    """A boxing glove."""
    return (thump(pitch, 0.2) + tick(slap, 0.11, seed) * 1.2).driven(3)


@effect(Level.REWARD, (330, 19), (247, 14))
def hit(pitch, quiver):
    """A bonk on the head, and the spring in it."""
    spring = sine((pitch, pitch * 1.5), 0.32, vibrato=(quiver, 0.16)).struck()
    return (block(pitch * 1.5, 0.14) + thump(pitch / 2, 0.16) + tick(1800, 0.04) + spring * 0.8).driven(2)


@effect(Level.ACTION, (190, (2200, 500), 1), (250, (3000, 1100, 700), 2))
def melonhit(pitch, splash, seed):
    """A hollow knock, a splat and a few drops."""
    pulp = (crackle(0.3, 1200, seed) + noise(0.3, seed) * 0.2).bandpass(splash, 3).struck()
    drops = series((sine((pitch * size, pitch * size * 1.8), 0.05).struck() for size in (4, 3, 5)), 0.055)
    return (thump(pitch, 0.15) + pulp * 1.5 + drops.at(0.08) * 0.25).driven(2.5)


@effect(Level.EVENT, (95, 0.7, 1), (65, 1.2, 2))
def explosion(pitch, seconds, seed):
    blast = noise(seconds, seed).lowpass((3800, 1100, 600, 300, 150)).struck()
    debris = crackle(seconds, 90, seed).bandpass(1800) * (0, 1, 0.4, 0)
    return (blast * 1.6 + thump(pitch, seconds * 0.6) + debris * 0.12).driven(4)


@effect(Level.BUSY, (5200, 0.7, 1), (3600, 1.1, 2))
def fuse(hiss, seconds, seed):
    sparks = crackle(seconds, 160, seed).bandpass(hiss * 0.6).driven(2)
    return (noise(seconds, seed).bandpass(hiss, 2).tremolo(17, 0.3) * 0.6 + sparks).faded(0.01, 0.15)


@effect(Level.TOUCH)
def smoke():
    return noise(0.4).bandpass((1700, 700, 400), 1).struck(0.015) + thump(160, 0.1) * 0.25


@effect(Level.ACTION,
        (buzzer, (("F3", 0.13), (("C3", "C3", "B2"), 0.3))),
        (horn, (("Bb3", 0.18), (("A3", "A3", "F#3"), 0.42))),
        (buzzer, (("A3", 0.12), ("F3", 0.12), (("D3", "D3", "A2"), 0.45))))
def buzz(instrument, notes):
    """A miss, an empty prize, a lost game: each sags at its end."""
    gap = notes[0][1] + 0.03
    return series((instrument(pitch, seconds) for pitch, seconds in notes), gap)
