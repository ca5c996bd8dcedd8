"""Bakes each tune under tunes/ into a loop.

A tune has three voices: the melody, whose chord symbols drive the accompaniment; a second part; and the bass.
The faders are `%%MIDI control 7` and `%%MIDI chordvol` (`control chord 7` would move the melody's too). They are set
by measuring each part alone, so that the melody stands about 4 to 9 dB above the others.
"""

import tempfile
from array import array
from pathlib import Path

from baker.job import Job, Refused, new_file, run

from . import loudness, mastering, midi
from .mastering import RATE, Audio

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
ROOM = ("highpass", 35, "reverb", 40, 60, 60, 100, 10, -4)
TAIL = 3  # Seconds that the last notes and the room may ring on.
CHANNELS = 2
LEVELLING_ROUNDS = 2


def jobs(family, prefix):
    """One job for each tune of `family`; "menu.abc" becomes `prefix` + "menu.mp3"."""
    files = sorted((Path(__file__).parent / "tunes" / family).glob("*.abc"))
    return [_job(file, f"{prefix}{file.stem}.mp3") for file in files]


def _job(file, path):
    def source():
        tools = "".join(Path(module.__file__).read_text(encoding="utf-8") for module in (loudness, mastering, midi))
        return file.read_text(encoding="utf-8") + tools

    def render(_, folder):
        _levelled(_loop(*_perform(file))).save(new_file(folder, path))

    return Job(path, source, render)


def _perform(file):
    """The tune played once, ringing out, and its written length in seconds."""
    with tempfile.TemporaryDirectory() as scratch:
        score, take = Path(scratch, "tune.mid"), Path(scratch, "tune.raw")
        report = run("abc2midi", file, "-o", score).decode()
        if "Error" in report or "Warning" in report:
            raise Refused(report)
        run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", take, SOUNDFONT, score)
        return Audio(take.read_bytes(), CHANNELS), midi.seconds(score.read_bytes())


def _levelled(loop):
    """Brought to the music's loudness. Limiting the peaks takes a little off, which a second round gives back."""
    for _ in range(LEVELLING_ROUNDS):
        loop = loop.louder(mastering.MUSIC - loop.loudness()).limited()
    return loop


def _loop(take, seconds):
    """Cuts `take` at `seconds` and mixes what rings on into its start, as a second time through would."""
    samples = array("f", take.through("pad", 0, TAIL, *ROOM, "fade", 0, seconds + TAIL, 1).data)
    length = round(seconds * RATE) * CHANNELS
    for index, ringing in enumerate(samples[length:]):
        samples[index] += ringing
    return Audio(samples[:length].tobytes(), CHANNELS)
