"""The paw boards' rooms."""

from .. import rules
from ..tmx import Layer
from . import tiles
from .room import FILL_LETTERS, require_in_view, room_jobs

LETTERS = FILL_LETTERS | {"h": "hiding_random"}
LEAST_BOARDS = 14  # More than the 11 chances that a game can start with, as some boards start broken or hidden.


def furnish(room):
    room.build_booths()
    room.put_fills(tiles.BOARD_CELLS, LETTERS)
    for cell, _ in room.cells(LETTERS):
        room.map.put(Layer.WALLS, cell, tiles.SOCKET)


def check(tile_map):
    """One incident goes on until the hidden boards are found, so a socket must show every place to try."""
    places = tile_map.find(Layer.ACTORS, "brdtype")
    rules.require(len(tile_map.find(Layer.ACTORS, "brdtype", "always")) >= LEAST_BOARDS, "too few boards")
    rules.require_none({cell for cell in places if tile_map.tile(Layer.WALLS, cell) != tiles.SOCKET},
                       "a board without a socket")
    require_in_view(tile_map, places)


JOBS = room_jobs("APaw", "boards", furnish, check)
