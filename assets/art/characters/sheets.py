"""Where the game-play sheets of the sheep games go, and the grids that they share."""

from ..kit.sheet import Grid, Picture

SMALL = Grid(42, 42)
LARGE = Grid(64, 64)

# Rigs are drawn about their centre in a box of 58 units; this fits them into a small cell.
TO_SMALL = 0.72


def play_sheet(suffix, draw):
    return Picture(f"_imgYRBlia/YRBliashGP{suffix}", draw)


def strip(grid, first, drawings):
    """`drawings` in the cells that follow one another from frame `first`."""
    return grid.cells(dict(enumerate(drawings, first)))
