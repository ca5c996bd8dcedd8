"""The sword-swipe game's own sounds: seven cuts of the blade, and the grunts of the foe and the fighter."""

from ..instruments import bell, thump, tick, voice, whoosh
from . import Level, effect

FILES = "_audKbis/"


# Centre of the swish, pitch of the ring of steel, and a seed of the noise.
@effect(Level.ACTION, (2200, "E6", 1), (2600, "G6", 2), (1900, "D6", 3), (3000, "A6", 4), (2400, "F6", 5),
        (2800, "B6", 6), (2000, "C6", 7))
def sword(swish, ring, seed):
    """A fast swing through the air, the bite of the blade and a short ring of steel."""
    air = whoosh(swish, 0.16, seed) * 0.9
    bite = tick(4200, 0.025, seed + 10).at(0.12) * 0.9 + thump(140, 0.09).at(0.12) * 0.5
    steel = bell(ring, 0.35).at(0.125) * 0.35
    return air + bite + steel


# Pitch of the throat, the shape of the mouth, and how long it lasts; the fifth is the fighter's, struck down.
@effect(Level.ACTION, ((210, 170), "u a a m", 0.22), ((240, 190), "a a u", 0.2), ((190, 150), "e a u", 0.24),
        ((260, 200), "u u a", 0.18), ((180, 120, 95), "a a a u u m", 0.55))
def ugh(pitch, mouths, seconds):
    """A monkey's grunt as a blow lands."""
    blow = thump(110, 0.1) * 0.6
    return blow + voice(pitch, mouths, seconds, vibrato=(24, 0.04)).faded(0.01, seconds / 3).at(0.02) * 0.9
