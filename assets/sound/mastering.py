"""Measures loudness, levels a sound and encodes it. Audio travels as raw 32-bit floats."""

import re
from dataclasses import dataclass

from baker.job import Refused, run

RATE = 44100
CEILING = -1.5  # dB; leaves room for the overshoot of MP3 coding.
EAR = ("highpass", 100, "treble", 4, 1500)  # Roughly how loud each frequency seems.
MOMENT = 0.1  # Seconds over which the ear sums up a short sound.


@dataclass(frozen=True)
class Audio:
    data: bytes
    channels: int

    def through(self, *effects):
        """This audio after a chain of sox effects."""
        return Audio(run("sox", "-R", *self._format(), "-", *self._format(), "-", *effects, stdin=self.data),
                     self.channels)

    def average_loudness(self):
        """In dB below full scale; the measure for music."""
        return self._statistic("RMS lev dB", *EAR)

    def greatest_loudness(self):
        """Of the loudest moment, in dB below full scale; the measure for effects."""
        return self._statistic("RMS Pk dB", *EAR, "pad", 5 * MOMENT, 5 * MOMENT)

    def save(self, file, gain):
        """Writes an MP3 that is `gain` dB louder. Its header tells a decoder how to loop it without a gap."""
        peak = self._statistic("Pk lev dB") + gain
        if peak > CEILING:
            raise Refused(f"would peak at {peak:.1f} dB; soften its attack or level it lower")
        wave = run("sox", "-R", *self._format(), "-", "-t", "wav", "-b", 24, "-", "gain", gain, stdin=self.data)
        run("lame", "--quiet", "--noreplaygain", "--resample", RATE / 1000, "-V", 3, "-", file, stdin=wave)

    def _format(self):
        return "-t", "f32", "-r", RATE, "-c", self.channels

    def _statistic(self, name, *effects):
        report = run("sox", "-R", *self._format(), "-", "-n", *effects, "stats", "-w", MOMENT,
                     stdin=self.data, with_messages=True)
        return float(re.search(rf"{name} +(\S+)", report.decode())[1])
