"""The loudness meter against signals whose loudness the standard gives, and the limiter of the music."""

import math
import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from sound import loudness, mastering

RATE = loudness.RATE


def stereo_sine(pieces, pitch=1000, phase=0.0):
    """Both channels alike; `pieces` are (seconds, dB below full scale)."""
    samples = array("f")
    for seconds, level in pieces:
        amplitude = 10 ** (level / 20)
        for step in range(round(seconds * RATE)):
            value = amplitude * math.sin(math.tau * pitch * step / RATE + phase)
            samples.extend((value, value))
    return samples


class Meter(unittest.TestCase):
    def test_a_steady_tone_reads_its_level(self):
        for level in (-23, -33):
            with self.subTest(level):
                self.assertAlmostEqual(loudness.integrated(stereo_sine([(20, level)]), 2), level, delta=0.1)

    def test_quiet_stretches_are_gated_out(self):
        tone = stereo_sine([(10, -36), (60, -23), (10, -36)])
        self.assertAlmostEqual(loudness.integrated(tone, 2), -23, delta=0.1)

    def test_a_mono_sound_is_heard_on_both_speakers(self):
        tone = stereo_sine([(1, -20)])
        self.assertAlmostEqual(loudness.loudest(tone[::2], 1), loudness.loudest(tone, 2), delta=0.01)

    def test_the_true_peak_lies_between_the_samples(self):
        tone = stereo_sine([(1, 0)], pitch=RATE / 4, phase=math.pi / 4)
        self.assertAlmostEqual(20 * math.log10(max(tone)), -3.01, delta=0.01)
        self.assertAlmostEqual(loudness.true_peak(tone, 2), 0, delta=0.2)


class Limiter(unittest.TestCase):
    def test_only_the_peak_is_turned_down(self):
        tone = stereo_sine([(1, -12), (0.01, -0.5), (2, -12)], pitch=440)
        limited = mastering.Audio(tone.tobytes(), 2).limited()
        self.assertLessEqual(limited.true_peak(), mastering.CEILING)
        samples = array("f", limited.data)
        for seconds in (0.5, 2.5):
            at = round(seconds * RATE) * 2
            self.assertLess(max(abs(mine - theirs) for mine, theirs in zip(samples[at:at + 200], tone[at:at + 200])),
                            1e-4)


if __name__ == "__main__":
    unittest.main()
