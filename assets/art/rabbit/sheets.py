"""Where the rabbit family's pictures go."""

from ..kit.sheet import Grid, Picture

FOLDER = "_imgTVNxor"
CELL = Grid(42, 42)


def play_sheet(suffix, draw):
    """A game-play sheet of sprites and icons."""
    return Picture(f"{FOLDER}/TVNxorshGP{suffix}", draw)


def world_sheet(suffix, draw):
    """A sheet of map tiles."""
    return Picture(f"{FOLDER}/TVNxorshWD{suffix}", draw)


def ui_sheet(suffix, draw):
    return Picture(f"{FOLDER}/TVNxorshUI{suffix}", draw)
