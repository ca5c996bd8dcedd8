"""The studio's call sign, at start-up and with reminders: a small voice sings "Quen-dral!"."""

from ..instruments import bell, blip, block, chime, phrase, tick, voice
from . import Level, effect

FILES = "sfx_"  # At the top, beside every family's folder.


@effect(Level.REWARD,
        (("D4", "D4"), ("F#4", "G4", "G4", "G4", "G4"), 0.24, chime, "G5 B5 D6 G6"),
        (("A4", "B4", "B4"), ("G4", "G4", "G4", "F#4"), 0.3, block, "D5 G5 B5"),
        (("G4", "G4"), ("B4", "D5", "D5", "D5"), 0.2, bell, "B6 G6 D7"),
        (("B3", "D4"), ("E4", "D4", "D4", "G4", "G4"), 0.27, blip, "G5 D6 B5 G6"))
def qdlvocal(first_pitch, second_pitch, first_seconds, instrument, flourish):
    """In G, the key of the menu's music, which starts beneath it."""
    quen = tick(1900, 0.04) * 0.5 + voice(first_pitch, "u e e e m m", first_seconds).faded(0.02, 0.03).at(0.025)
    dral = tick(3400, 0.02) * 0.3 + voice(second_pitch, "r a a a a l l", 0.55).faded(0.015, 0.18)
    return quen + (dral + phrase(instrument, flourish, 0.07, 0.6).at(0.3) * 0.22).at(first_seconds + 0.05)
