"""Copies the game's typefaces from the system's font folders."""

import shutil
from pathlib import Path

from .job import Job, Refused, new_file

SYSTEM_FONTS = Path("/usr/share/fonts")
FILES = ("Quicksand-Bold.ttf", "Dosis-ExtraBold.otf", "NotoSansCJK-Bold.ttc")


def jobs():
    return [Job(f"fonts/{name}", lambda name=name: _find(name), _copy) for name in FILES]


def _find(name):
    found = next(iter(sorted(SYSTEM_FONTS.rglob(name))), None)
    if found is None:
        raise Refused(f"not found below {SYSTEM_FONTS}")
    return str(found)


def _copy(path, folder):
    shutil.copyfile(path, new_file(folder / "fonts", Path(path).name))
