"""A small synthesiser: sources, filters and envelopes that combine with + and *.

Times are in seconds. A *curve* is one value, or a tuple of values that are passed at even intervals over the
length of a sound. A pitch is a number of hertz or a note name such as "F#5".
"""

import math
import random
from itertools import accumulate, zip_longest

from .mastering import RATE

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}  # From A.
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DECAY_DEPTH = 5.5  # A struck sound falls by e to this power, 48 dB, over its length.
EDGE = 0.002  # The shortest fade that does not click.


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitones = SEMITONES[pitch[0]] + ACCIDENTALS[pitch[1:-1]] + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def trace(curve, count):
    """The values of `curve` at `count` even steps."""
    if not isinstance(curve, tuple):
        return [hertz(curve)] * count
    points = [hertz(point) for point in curve]
    places = (step * (len(points) - 1) / count for step in range(count))
    return [points[int(place)] + (points[int(place) + 1] - points[int(place)]) * (place % 1) for place in places]


def wobble(values, rate, depth):
    """`values`, swinging `rate` times a second by the fraction `depth`."""
    return [value * (1 + depth * math.sin(math.tau * rate * step / RATE)) for step, value in enumerate(values)]


class Sound:
    """Mono samples. Every operation returns a new sound."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return Sound(mine + theirs for mine, theirs in zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, gain):
        """Follows the curve `gain`."""
        return Sound(sample * factor for sample, factor in zip(self.samples, trace(gain, len(self))))

    def at(self, seconds):
        return Sound([0] * round(seconds * RATE) + self.samples)

    def normalised(self):
        return self * (1 / max(map(abs, self.samples)))

    def faded(self, attack=EDGE, release=EDGE):
        rise, fall, last = attack * RATE, release * RATE, len(self) - 1
        return Sound(sample * min(1, step / rise, (last - step) / fall) for step, sample in enumerate(self.samples))

    def struck(self, attack=EDGE):
        """Starts at once and dies away."""
        rate = -DECAY_DEPTH / len(self)
        return Sound(sample * math.exp(rate * step) for step, sample in enumerate(self.samples)).faded(attack)

    def tremolo(self, rate, depth):
        return Sound(wobble(self.samples, rate, depth))

    def driven(self, amount):
        """Squashes the peaks, which adds body and grit."""
        return Sound(math.tanh(sample * amount) for sample in self.normalised().samples)

    def lowpass(self, cutoff, resonance=0.7):
        return Sound(low for low, _ in self._filtered(cutoff, resonance)).normalised()

    def bandpass(self, centre, resonance=2):
        return Sound(band for _, band in self._filtered(centre, resonance)).normalised()

    def _filtered(self, frequency, resonance):
        """The low and band outputs of a state-variable filter, which stays stable while its frequency sweeps."""
        band_state = low_state = 0
        for sample, corner in zip(self.samples, trace(frequency, len(self))):
            gain = math.tan(math.pi * corner / RATE)
            band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / resonance))
            low = low_state + gain * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            yield low, band


def mix(sounds):
    return sum(sounds, Sound())


def series(sounds, gap):
    """Starts `sounds` one after another, `gap` seconds apart."""
    return mix(sound.at(index * gap) for index, sound in enumerate(sounds))


def sine(pitch, seconds, vibrato=(0, 0)):
    """`vibrato` is a rate and a depth, as for `wobble`."""
    return Sound(math.sin(math.tau * phase) for phase in accumulate(_phase_steps(pitch, seconds, vibrato)))


def saw(pitch, seconds, vibrato=(0, 0), shift=0):
    steps = _phase_steps(pitch, seconds, vibrato)
    return Sound(_rounded_ramp((phase + shift) % 1, step) for phase, step in zip(accumulate(steps), steps))


def square(pitch, seconds, vibrato=(0, 0)):
    return saw(pitch, seconds, vibrato) + saw(pitch, seconds, vibrato, shift=0.5) * -1


def noise(seconds, seed=0):
    chance = random.Random(seed)
    return Sound(2 * chance.random() - 1 for _ in range(round(seconds * RATE)))


def crackle(seconds, rate, seed=0):
    """About `rate` tiny clicks a second, at random."""
    chance = random.Random(seed)
    return Sound(2 * chance.random() - 1 if chance.random() < rate / RATE else 0 for _ in range(round(seconds * RATE)))


def _phase_steps(pitch, seconds, vibrato):
    return [frequency / RATE for frequency in wobble(trace(pitch, round(seconds * RATE)), *vibrato)]


def _rounded_ramp(phase, step):
    """A ramp from -1 to 1 whose jump is spread over two samples; a sharp one would alias."""
    ramp = 2 * phase - 1
    if phase < step:
        return ramp + (1 - phase / step) ** 2
    if phase > 1 - step:
        return ramp - (1 - (1 - phase) / step) ** 2
    return ramp
