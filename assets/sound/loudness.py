"""Loudness as listeners and broadcasters measure it: K-weighted and gated, in LUFS, and the true peak in dBTP.

The filters and gates are those of the common loudness standard for programmes. sox does the filtering; the
gating is done here. A mono sound counts as it is heard, on both speakers.

Run as a script, it reports on MP3 or WAV files: `python3 assets/sound/loudness.py build/release/share/quendral/...`.
"""

import io
import math
import operator
import subprocess
import sys
import wave
from array import array
from pathlib import Path

RATE = 44100
BLOCK = 0.4  # Seconds over which a moment's loudness is summed up.
QUARTERS = 4  # A block starts a quarter of its length after the one before.
ABSOLUTE_GATE = -70  # LUFS; what lies below is silence.
RELATIVE_GATE = -10  # LU below the loudness of what passed the first gate.
OFFSET = -0.691  # dB; brings a full-scale 1 kHz sine on one channel to -3.01 LUFS.
OVERSAMPLING = 4  # Finds the peaks between the samples.
FULL_SCALE = 32768

# The ear's frequency weighting: a high shelf for the head, then a high pass for the lowest notes.
SHELF = 1681.974450955533, 3.999843853973347, 0.7071752369554196  # Hz, dB, Q
HIGH_PASS = 38.13547087602444, 0.5003270373238773  # Hz, Q


def weighting(rate=RATE):
    """The two biquads of the weighting at `rate`, each as b0 b1 b2 a0 a1 a2."""
    frequency, gain, q = SHELF
    k = math.tan(math.pi * frequency / rate)
    high, band = 10 ** (gain / 20), 10 ** (gain / 20 * 0.4996667741545416)
    shelf = (high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
             1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k)
    frequency, q = HIGH_PASS
    k = math.tan(math.pi * frequency / rate)
    high_pass = (1, -2, 1, 1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k)
    return shelf, high_pass


def _sox(samples, channels, *effects, rate=RATE):
    """`samples` after a chain of sox effects, which leave them at `rate`."""
    form = ("-t", "f32", "-c", str(channels), "-r")
    command = ["sox", "-R", *form, str(RATE), "-", *form, str(rate), "-", *map(str, effects)]
    return array("f", subprocess.run(command, input=samples.tobytes(), capture_output=True, check=True).stdout)


def _block_powers(samples, channels, block):
    """The weighted mean square of each block, summed over the speakers. Blocks overlap by three quarters."""
    weighted = _sox(samples, channels, *(word for biquad in weighting() for word in ("biquad", *biquad)))
    step = round(block * RATE / QUARTERS)
    speakers = 2 / channels  # A mono sound is on both.
    quarters = [0.0] * ((len(weighted) // channels) // step)
    for channel in range(channels):
        samples = weighted[channel::channels]
        for index in range(len(quarters)):
            part = samples[index * step:(index + 1) * step]
            quarters[index] += speakers * math.fsum(map(operator.mul, part, part)) / step
    return [sum(quarters[index:index + QUARTERS]) / QUARTERS for index in range(len(quarters) - QUARTERS + 1)]


def _lufs(power):
    return OFFSET + 10 * math.log10(power) if power > 0 else -math.inf


def integrated(samples, channels):
    """The loudness of a whole programme, in LUFS."""
    blocks = [power for power in _block_powers(samples, channels, BLOCK) if _lufs(power) > ABSOLUTE_GATE]
    if not blocks:
        return -math.inf
    gate = _lufs(sum(blocks) / len(blocks)) + RELATIVE_GATE
    loud = [power for power in blocks if _lufs(power) > gate]
    return _lufs(sum(loud) / len(loud))


def loudest(samples, channels, block=BLOCK):
    """The loudness of the loudest `block` seconds, in LUFS. A shorter sound counts as followed by silence."""
    least = round(block * RATE) * channels
    padded = samples + array("f", [0]) * max(0, least - len(samples))
    return _lufs(max(_block_powers(padded, channels, block)))


def true_peak(samples, channels):
    """The highest level that a player's converter reaches between the samples, in dBTP."""
    upsampled = _sox(samples, channels, "rate", "-v", RATE * OVERSAMPLING, rate=RATE * OVERSAMPLING)
    highest = max(max(upsampled), -min(upsampled), abs(max(samples, key=abs)))
    return 20 * math.log10(highest) if highest > 0 else -math.inf


def read(file):
    """The samples of an MP3 or WAV file, interleaved and at most 1 in size, and the number of channels."""
    data = Path(file).read_bytes()
    if Path(file).suffix == ".mp3":
        data = subprocess.run(["lame", "--quiet", "--decode", str(file), "-"], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(data)) as sound:
        if sound.getsampwidth() != 2 or sound.getframerate() != RATE:
            raise ValueError(f"{file}: not 16 bits at {RATE} Hz")
        samples = array("h", sound.readframes(sound.getnframes()))
        return array("f", (sample / FULL_SCALE for sample in samples)), sound.getnchannels()


def main(files):
    print(f"{'file':<28} {'LUFS':>6} {'0.4 s':>6} {'0.1 s':>6} {'dBTP':>6}")
    for file in files:
        sound = read(file)
        print(f"{Path(file).name:<28} {integrated(*sound):6.1f} {loudest(*sound):6.1f} {loudest(*sound, 0.1):6.1f} "
              f"{true_peak(*sound):6.1f}")


if __name__ == "__main__":
    main(sys.argv[1:])
