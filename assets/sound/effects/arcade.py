"""The arcade's machines and fanfares."""

from ..instruments import bell, blip, block, chime, chord, horn, phrase, thump, tick
from ..synth import mix, series
from . import Level, effect

FILES = "_audYRBlia/sfx_"  # The sheep's folder, which the rabbit shares.


@effect(Level.EVENT)
def acdstart():
    """A token rattles in and the cabinet wakes up."""
    token = phrase(bell, "E7 C7 D7", 0.05, 0.1) * 0.5 + thump(180, 0.1).at(0.16)
    return token + phrase(blip, "C5 G5 E5 C6 A5 D6", 0.07, 0.2).at(0.25) + chord(blip, "G5 C6 E6", 0.9).at(0.7) * 1.5


@effect(Level.EVENT, ("G4 C5 D5", "G4 C5 E5", "G6 C7"), ("G4 Bb4 C5 Eb5 F5", "C5 E5 G5", "C6 E6 G6 C7 E7"))
def incident(run_up, arrival, sparkle):
    """Announces a special round; the rare ones get the longer fanfare."""
    gap = 0.11
    climax = chord(horn, arrival, 0.7) * 1.7 + phrase(chime, sparkle, 0.07, 0.7) * 0.3 + thump(110, 0.3) * 0.6
    return phrase(horn, run_up, gap, 0.1) + climax.at(gap * len(run_up.split()))


@effect(Level.TOUCH)
def twist_knob():
    """A ratchet, and the clunk at the end of its turn."""
    teeth = series((tick(1900 + 150 * tooth, 0.03, tooth) + block(700 + 40 * tooth, 0.04) * 0.4
                    for tooth in range(6)), 0.045)
    return teeth + (thump(200, 0.1) + tick(1100, 0.05)).at(0.29) * 0.7


@effect(Level.TOUCH)
def dice():
    bounces = ((0, 1250), (0.03, 1580), (0.13, 1340), (0.19, 1700), (0.25, 1210), (0.31, 1620), (0.35, 1400),
               (0.38, 1660), (0.4, 1300))
    return mix((block(pitch, 0.05) + tick(pitch * 2, 0.02, pitch)).at(time) * (1 - 1.6 * time)
               for time, pitch in bounces)
