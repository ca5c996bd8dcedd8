"""Pictures as files, and the grids that sheets are cut on."""

from dataclasses import dataclass
from typing import Callable

from baker.job import Job, new_file, run

from .shapes import rounded
from .svg import at, clipped, document

SHEET = 512
VARIANTS = {"": 1, "@2x": 2, "@4x": 4}


@dataclass(frozen=True)
class Picture:
    """One PNG in its three resolutions. `name` is its path in the baked folder, without the ending."""

    name: str
    draw: Callable[[], str]
    width: int = SHEET
    height: int = SHEET

    def job(self):
        return Job(self.name, lambda: document(self.width, self.height, self.draw()), self._render)

    def _render(self, svg, folder):
        for suffix, zoom in VARIANTS.items():
            run("rsvg-convert", "--zoom", zoom, "--output", new_file(folder, f"{self.name}{suffix}.png"),
                stdin=svg.encode())


@dataclass(frozen=True)
class Grid:
    """A way to cut a sheet. Frames count from 1, row by row."""

    width: int
    height: int
    sheet: int = SHEET

    def cell(self, frame, *drawings):
        """`drawings` in cell `frame`, with their origin at its centre, and cut off at its edges."""
        row, column = divmod(frame - 1, self.sheet // self.width)
        return at((column + 0.5) * self.width, (row + 0.5) * self.height,
                  clipped(rounded(self.width, self.height, 0), *drawings))

    def cells(self, frames):
        """Lays out a dict of frame number to drawing."""
        return "".join(self.cell(frame, drawing) for frame, drawing in frames.items())
