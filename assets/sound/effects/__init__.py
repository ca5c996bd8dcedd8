"""Sound effects. A recipe is a function that returns a Sound, marked with `@effect`; its name is the sound's key. A
module of this folder takes part by saying in `FILES` where its files go: their folder and the start of their names."""

import importlib
import pkgutil
from array import array
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path
from typing import Callable

from baker.job import Job, new_file

from .. import instruments, loudness, mastering, synth
from ..mastering import Audio

HEADROOM = 0.25  # Keeps sox's filters from clipping before the sound is levelled.
RUMBLE = 40  # Hertz; what lies below only uses up headroom.
MOMENT = 0.1  # Seconds over which the ear sums up a short sound.


class Level(IntEnum):
    """How far the loudest moment of an effect stands above the music's loudness, in LU. Each stands out from the
    music; the more often it plays, the nearer it keeps to it. A sharp attack may hold a sound a little lower, so
    that it does not pass the ceiling."""

    STEP = 2
    BUSY = 3
    TOUCH = 4
    ACTION = 5
    REWARD = 7
    EVENT = 8


@dataclass(frozen=True)
class Effect:
    recipe: Callable[..., synth.Sound]
    level: Level
    variants: tuple

    def takes(self):
        """The key and the recipe's arguments of each file."""
        name = self.recipe.__name__
        return [(f"{name}{number}", row) for number, row in enumerate(self.variants, 1)] or [(name, ())]


def effect(level, *variants):
    """Marks a recipe. Each of `variants` is a row of its arguments, and gives a file numbered from 1."""
    return lambda recipe: Effect(recipe, level, variants)


def jobs():
    """One job for each effect of every module that says where its files go."""
    modules = (importlib.import_module(found.name) for found in pkgutil.iter_modules(__path__, f"{__name__}."))
    return [job for module in modules if hasattr(module, "FILES") for job in _module_jobs(module, module.FILES)]


def _module_jobs(group, prefix):
    """The key "click" becomes `prefix` + "click.mp3"."""
    effects = [value for value in vars(group).values() if isinstance(value, Effect)]
    return [_job(group, each, row, f"{prefix}{key}.mp3") for each in effects for key, row in each.takes()]


def _job(group, wanted, arguments, path):
    def source():
        modules = (group, instruments, synth, loudness, mastering)
        return "".join(Path(module.__file__).read_text(encoding="utf-8") for module in modules)

    def render(_, folder):
        sound = wanted.recipe(*arguments).faded(attack=0.0005, release=0.01).normalised() * HEADROOM
        audio = Audio(array("f", sound.samples).tobytes(), channels=1).through("highpass", RUMBLE)
        wanted_gain = mastering.MUSIC + wanted.level - audio.loudest(MOMENT)
        audio.louder(min(wanted_gain, mastering.CEILING - audio.true_peak())).save(new_file(folder, path))

    return Job(path, source, render)
