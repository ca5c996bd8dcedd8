"""The unit of work of the bake."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class Refused(Exception):
    """A source breaks one of its rules, or a tool turned it down."""


@dataclass(frozen=True)
class Job:
    """Makes one asset in two steps, so that the slow one can be skipped.

    `source` is quick and returns a text that decides the result: an SVG, a tune, a map. `render` turns that text
    into files below the folder that it is given. It runs only when the text or the module of `render` has changed.
    """

    name: str
    source: Callable[[], str]
    render: Callable[[str, Path], None]


def text_job(path, source):
    """A job whose result is the text itself, written to `path` in the baked folder."""
    return Job(path, source, lambda text, folder: new_file(folder, path).write_text(text, encoding="utf-8"))


def new_file(folder, path):
    """The place for `path` below `folder`, with its parent folders made."""
    file = folder / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def run(*command, stdin=b"", with_messages=False):
    """Runs a tool and returns its output, followed on request by what it wrote to its error stream."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise Refused(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout + result.stderr if with_messages else result.stdout
