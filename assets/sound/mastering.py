"""Measures loudness, levels a sound and encodes it. Audio travels as raw 32-bit floats."""

import math
from array import array
from collections import deque
from dataclasses import dataclass

from baker.job import Refused, run

from . import loudness

RATE = loudness.RATE
MUSIC = -16  # LUFS over a whole track: as loud as casual games on a laptop's speakers.
TRUE_PEAK = -1.0  # dBTP that no file passes once it is decoded.
CEILING = -1.6  # dBTP before coding, which leaves room for the overshoot of MP3 coding.
LOOKAHEAD = 0.005  # Seconds over which the limiter turns a peak down before it comes.
RELEASE = 0.15  # Seconds in which the limiter gives back 63 % of what it took.
ROUNDING = 0.01  # dB by which a sound levelled to the ceiling may pass it.
BETWEEN_SAMPLES = 0.5  # dB by which a limited loop's true peak may stand above its highest sample.


@dataclass(frozen=True)
class Audio:
    data: bytes
    channels: int

    def through(self, *effects):
        """This audio after a chain of sox effects."""
        return Audio(run("sox", "-R", *self._format(), "-", *self._format(), "-", *effects, stdin=self.data),
                     self.channels)

    def louder(self, gain):
        return self.through("gain", gain)

    def loudness(self):
        """In LUFS; the measure for music."""
        return loudness.integrated(self._samples(), self.channels)

    def loudest(self, block):
        """Of the loudest `block` seconds, in LUFS; the measure for effects."""
        return loudness.loudest(self._samples(), self.channels, block)

    def true_peak(self):
        return loudness.true_peak(self._samples(), self.channels)

    def limited(self, ceiling=CEILING):
        """Turns the few peaks that would pass `ceiling` dBTP down, smoothly, and leaves the rest alone.

        The audio is a loop, so the gain runs on across its seam."""
        if self.true_peak() <= ceiling:
            return self
        samples, width = self._samples(), self.channels
        frames = [max(map(abs, samples[at:at + width])) for at in range(0, len(samples), width)]
        gains = _limiter_gains(frames, 10 ** ((ceiling - BETWEEN_SAMPLES) / 20))
        return Audio(array("f", (sample * gains[index // width] for index, sample in enumerate(samples))).tobytes(),
                     width)

    def save(self, file):
        """Writes an MP3. Its header tells a decoder how to loop it without a gap."""
        if (peak := self.true_peak()) > CEILING + ROUNDING:
            raise Refused(f"would peak at {peak:.1f} dBTP; soften its attack or level it lower")
        wave = run("sox", "-R", *self._format(), "-", "-t", "wav", "-b", 24, "-", stdin=self.data)
        run("lame", "--quiet", "--noreplaygain", "--resample", RATE / 1000, "-V", 3, "-", file, stdin=wave)
        if (peak := loudness.true_peak(*loudness.read(file))) > TRUE_PEAK:
            raise Refused(f"peaks at {peak:.1f} dBTP once coded; lower the ceiling")

    def _samples(self):
        return array("f", self.data)

    def _format(self):
        return "-t", "f32", "-r", RATE, "-c", self.channels


def _limiter_gains(frames, ceiling):
    """A gain for each frame of a loop that keeps it under `ceiling`.

    The gain falls at once to the lowest that the look-ahead needs, rises back with the release, and is then
    averaged over the look-ahead. Each average only takes gains that look ahead over its own frame, so no frame
    passes the ceiling, and the gain turns down in a ramp rather than a step."""
    span, count = round(LOOKAHEAD * RATE), len(frames)
    needed = [min(1.0, ceiling / frame) if frame > 0 else 1.0 for frame in frames]
    release = 1 - math.exp(-1 / (RELEASE * RATE))
    lowest = deque()  # Places in the look-ahead whose needs rise from the front, the lowest first.
    recent, total, gain, gains = deque(), 0.0, 1.0, []
    for place in range(-count, count):  # Once round the loop first, so that its start knows its end.
        for ahead in range(place + span - 1 if lowest else place, place + span):
            while lowest and needed[lowest[-1] % count] >= needed[ahead % count]:
                lowest.pop()
            lowest.append(ahead)
        while lowest[0] < place:
            lowest.popleft()
        gain = min(needed[lowest[0] % count], gain + (1 - gain) * release)
        recent.append(gain)
        total += gain
        if len(recent) > span:
            total -= recent.popleft()
        if place >= 0:
            gains.append(total / len(recent))
    return gains
