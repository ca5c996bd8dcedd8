"""Mouths: bleating, grazing, biting and swallowing."""

from ..instruments import thump, tick, voice
from ..synth import crackle, noise, series, sine
from . import Level, effect

FILES = "_audYRBlia/sfx_"


@effect(Level.ACTION,
        ((300, 345, 340, 325, 290), "m ae ae ae ae e", 0.6, 11),
        ((430, 520, 510, 480), "m e ae ae e", 0.42, 13),
        ((215, 245, 235, 225, 190), "u a a ae a a", 0.72, 9),
        ((340, 360, 380, 460), "m a ae e e", 0.5, 12))
def sheep(pitch, mouths, seconds, quaver):
    """A ewe, a lamb, a ram and a question. Pitch and loudness quaver together, which is what makes it a bleat."""
    bleat = voice(pitch, mouths, seconds, vibrato=(quaver, 0.045)).tremolo(quaver, 0.55)
    return (bleat * (0.3, 1, 1, 0.9, 0.8, 0.5)).faded(0.01, 0.08)


def _crunch(tone, seconds, seed):
    return (crackle(seconds, 2200, seed) + noise(seconds, seed) * 0.12).bandpass(tone, 1.4).driven(2).struck(0.006)


@effect(Level.BUSY, (2400, 0.08, 1), (1900, 0.095, 2), (2900, 0.07, 3), (1600, 0.085, 4))
def graze(tone, gap, seed):
    """A tuft torn off and one chew."""
    return series((_crunch(tone, 0.13, seed), _crunch(tone * 0.6, 0.12, seed + 10) * 0.7 + thump(220, 0.06) * 0.3), gap)


@effect(Level.ACTION, (170, 1500, 0.07, 1), (140, 1100, 0.1, 2), (210, 1900, 0.06, 3), (120, 1300, 0.12, 4))
def bite(growl, tone, snap, seed):
    """A growl with open jaws, which shut after `snap` seconds."""
    jaws = voice((growl, growl * 0.75), "a a u", snap + 0.04, vibrato=(38, 0.1)).faded(0.008, 0.03)
    teeth = tick(tone * 2, 0.02, seed) + thump(growl, 0.14) + _crunch(tone, 0.2, seed)
    return (jaws * 0.6 + teeth.at(snap)).driven(2)


@effect(Level.ACTION, (210, 0.13), (290, 0.1))
def swallow(pitch, gap):
    down = sine((pitch * 2, pitch * 0.8), 0.1).faded(0.008, 0.04)
    return down + sine((pitch, pitch * 2.6, pitch * 3), 0.16).struck(0.01).at(gap)
