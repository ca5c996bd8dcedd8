"""The instruments and noises that the recipes share."""

from .mastering import RATE
from .synth import hertz, mix, noise, saw, series, sine, square

# Partials of struck things: frequency as a multiple of the pitch, strength, and share of the ringing time.
METAL = ((1, 1, 1), (2, 0.3, 0.7), (2.76, 0.3, 0.45), (5.4, 0.12, 0.2))
GLASS = ((1, 1, 1), (1.004, 0.4, 1), (3, 0.2, 0.5), (4.2, 0.1, 0.25))
WOOD = ((1, 1, 1), (3.9, 0.35, 0.3), (9.2, 0.08, 0.12))

# The first three formants, in hertz, of a small creature's mouth.
MOUTHS = {
    "a": (950, 1550, 3100),
    "ae": (820, 1950, 3000),
    "e": (620, 2200, 3100),
    "u": (380, 900, 2700),
    "m": (290, 1200, 2600),
    "r": (450, 1350, 1850),
    "l": (430, 1100, 3200),
}
FORMANT_STRENGTHS = (1, 0.65, 0.25)


def bell(pitch, seconds=0.5):
    return _strike(METAL, pitch, seconds)


def chime(pitch, seconds=0.6):
    return _strike(GLASS, pitch, seconds)


def block(pitch, seconds=0.25):
    return _strike(WOOD, pitch, seconds)


def blip(pitch, seconds=0.2):
    """A note of an arcade cabinet."""
    return square(pitch, seconds).lowpass(4500).struck()


def horn(pitch, seconds=0.2):
    return saw(pitch, seconds, vibrato=(6, 0.005)).lowpass((1200, 3600, 2600, 2000, 1200)).faded(0.012, seconds / 3)


def buzzer(pitch, seconds):
    return (square(pitch, seconds) + saw(pitch, seconds, vibrato=(31, 0.03))).lowpass(1700).faded(0.005, 0.03)


def thump(pitch, seconds):
    """A drum-like blow, whose pitch drops as it lands."""
    return sine((pitch * 2, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.6), seconds).struck()


def tick(centre, seconds=0.03, seed=0):
    return noise(seconds, seed).bandpass(centre).struck(attack=0.0005)


def whoosh(centre, seconds, seed=0):
    return noise(seconds, seed).bandpass(centre, 3).lowpass(6000) * (0.2, 1, 0.8, 0.3, 0)


def voice(pitch, mouths, seconds, vibrato=(6, 0.015)):
    """A throat at `pitch` behind a mouth that moves through `mouths`, such as "m a a"."""
    throat = saw(pitch, seconds, vibrato) + noise(seconds) * 0.08
    formants = zip(*(MOUTHS[mouth] for mouth in mouths.split()))
    return mix(throat.bandpass(path, 6) * strength for path, strength in zip(formants, FORMANT_STRENGTHS)).normalised()


def phrase(instrument, notes, gap, seconds):
    """Plays `notes`, such as "C5 E5 G5", `gap` apart; each lasts `seconds`."""
    return series((instrument(note, seconds) for note in notes.split()), gap)


def chord(instrument, notes, seconds):
    return phrase(instrument, notes, 0.004, seconds).normalised()


def _strike(partials, pitch, seconds):
    root = hertz(pitch)
    return mix(sine(root * ratio, seconds * share).struck() * strength
               for ratio, strength, share in partials if root * ratio < RATE / 3)
