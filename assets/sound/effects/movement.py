"""Steps, swipes and bursts of speed."""

from ..instruments import thump, tick, whoosh
from ..synth import noise, saw, sine
from . import Level, effect

FILES = "_audYRBlia/sfx_"


@effect(Level.STEP, (250, 1100, 1), (300, 1500, 2), (215, 900, 3), (345, 1300, 4))
def step(pitch, scuff, seed):
    """A small hoof on turf."""
    return thump(pitch, 0.08) + tick(scuff, 0.06, seed) * 0.6


@effect(Level.BUSY,
        ((700, 2600), 0.16, 1), ((2800, 900), 0.18, 2), ((900, 3000, 1400), 0.2, 3), ((1300, 3800), 0.13, 4))
def swipe(sweep, seconds, seed):
    return whoosh(sweep, seconds, seed)


@effect(Level.ACTION, (260, 0.4, 1), (370, 0.5, 2))
def dash(pitch, seconds, seed):
    zip_off = sine((pitch, pitch * 4, pitch * 5.5), seconds, vibrato=(28, 0.04)).struck(0.01)
    return whoosh((600, 3400, 2000, 900), seconds, seed) + zip_off * 0.5


@effect(Level.ACTION, ((80, 150, 210, 250), 0.6), ((110, 230, 170, 300, 380), 0.85))
def accelerate(revs, seconds):
    """A toy engine; the second changes gear."""
    engine = saw(revs, seconds).lowpass((600, 2600), 2).tremolo(32, 0.4)
    return (engine + noise(seconds).bandpass((800, 3000)) * 0.4).faded(0.01, seconds / 3)


@effect(Level.ACTION, ((400, 620, 1300), 0.5, 7), ((300, 450, 800, 1700), 0.9, 12))
def rising(pitch, seconds, warble):
    return _slide_whistle(pitch, seconds, warble)


@effect(Level.ACTION, ((1400, 950, 600, 330), 0.6, 7), ((900, 1250, 800, 480, 260), 0.75, 11), ((1900, 700), 1.1, 5))
def fall(pitch, seconds, warble):
    return _slide_whistle(pitch, seconds, warble) + thump(130, 0.25).driven(2).at(seconds - 0.02) * 1.4


def _slide_whistle(pitch, seconds, warble):
    breath = noise(seconds).bandpass(pitch, 12)
    return (sine(pitch, seconds, vibrato=(warble, 0.02)) + breath * 0.3).faded(0.01, 0.08)
