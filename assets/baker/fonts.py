"""Copies the game's typefaces from the system's font folders."""

import shutil
from pathlib import Path

from .job import Job, Refused, new_file

SYSTEM_FONTS = Path("/usr/share/fonts")
FILES = ("Quicksand-Bold.ttf", "Dosis-ExtraBold.otf", "NotoSansCJK-Bold.ttc")


def jobs():
    return [Job(f"fonts/{name}", lambda name=name: _find(name), _copy) for name in FILES]


def _find(name):
    for path in sorted(SYSTEM_FONTS.rglob(name)):
        return str(path)
    raise Refused(f"not found below {SYSTEM_FONTS}")


def _copy(path, folder):
    shutil.copyfile(path, new_file(folder / "fonts", Path(path).name))
