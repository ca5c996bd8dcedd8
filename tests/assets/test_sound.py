"""Listens to the baked sounds by measure, as a decoder hands them to the mixer."""

import io
import itertools
import math
import operator
import os
import subprocess
import sys
import unittest
import wave
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from sound import loudness

BAKED = Path(os.environ["QUENDRAL_ASSETS"])
RATE = 44100
FULL_SCALE = 32768
MILLISECOND = RATE // 1000
MUSIC = -16  # LUFS, as loud as other casual games on a laptop.
TRUE_PEAK = -1  # dBTP
ABOVE_THE_MUSIC = 1  # LU by which the loudest tenth of a second of each effect at least passes the music.


def decode(file):
    """The sample rate, and the samples of each channel."""
    data = subprocess.run(["lame", "--quiet", "--decode", file, "-"], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(data)) as sound:
        samples, count = array("h", sound.readframes(len(data))), sound.getnchannels()
        return sound.getframerate(), [samples[channel::count] for channel in range(count)]


def peak(samples):
    return max(max(samples), -min(samples)) / FULL_SCALE


def dot(first, second):
    return sum(map(operator.mul, first, second))


def likeness(first, second):
    """1 for the same waveform at any loudness, near 0 for unrelated ones."""
    return abs(dot(first, second)) / math.sqrt(dot(first, first) * dot(second, second))


class BakedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        decoded = {str(file.relative_to(BAKED)): decode(file) for file in sorted(BAKED.rglob("*.mp3"))}
        cls.rates = {rate for rate, _ in decoded.values()}
        cls.sounds = {name: channels for name, (_, channels) in decoded.items()}
        cls.tracks = {name: channels for name, channels in cls.sounds.items() if "bgm_" in name}

    def test_all_have_the_rate_of_the_mixer(self):
        self.assertEqual(self.rates, {RATE})

    def test_none_clips_or_starts_with_silence(self):
        for name, channels in self.sounds.items():
            with self.subTest(name):
                highest = max(map(peak, channels))
                self.assertLess(highest, 0.98)
                self.assertGreater(highest, 0.04)
                self.assertGreater(peak(channels[0][:15 * MILLISECOND]), highest / 30)

    def test_effects_end_without_a_click(self):
        for name in self.sounds.keys() - self.tracks.keys():
            with self.subTest(name):
                self.assertLess(peak(self.sounds[name][0][-8:]), 0.01)

    def test_none_is_a_copy_of_another(self):
        outlines = {name: channels[0][:RATE:16] for name, channels in self.sounds.items()}
        twins = [(first, second) for first, second in itertools.combinations(outlines, 2)
                 if likeness(outlines[first], outlines[second]) > 0.9]
        self.assertEqual(twins, [])

    def test_loops_close_without_a_gap_or_a_jump(self):
        self.assertTrue(self.tracks)
        for name, channels in self.tracks.items():
            for samples in channels:
                with self.subTest(name):
                    self.assertGreater(peak(samples[-2 * MILLISECOND:]), 0.001)
                    self.assertGreater(peak(samples[:2 * MILLISECOND]), 0.001)
                    self.assertLess(abs(samples[0] - samples[-1]) / FULL_SCALE, 0.015)

    def test_tracks_are_as_loud_as_other_games_and_effects_stand_above_them(self):
        for name in sorted(BAKED.rglob("*.mp3")):
            sound = loudness.read(name)
            with self.subTest(name.name):
                self.assertLessEqual(loudness.true_peak(*sound), TRUE_PEAK)
                if "bgm_" in name.name:
                    self.assertAlmostEqual(loudness.integrated(*sound), MUSIC, delta=0.5)
                else:
                    self.assertGreaterEqual(loudness.loudest(*sound, 0.1), MUSIC + ABOVE_THE_MUSIC)
