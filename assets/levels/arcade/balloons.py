"""The balloons' rooms: open sky over the fair."""

from .. import rules
from ..tmx import Layer
from . import tiles
from .room import require_in_view, room_jobs

CARRIER = "B"
BLOCK = 28  # Points. The game scatters balloons over the cells that this shows.
LEAST_BALLOONS = 20  # The most chances that a game can start with.


def furnish(room):
    room.build_outdoors()
    room.put_fills(tiles.BALLOON_CELLS)
    for cell, _ in room.cells(CARRIER):
        room.mark(cell, "respawn", "bunny")


def check(tile_map):
    """A wind that blows up or down keeps a balloon in its column, where it must come into view."""
    starts = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "bunny")
    rules.require(starts, "no start for the carrier")
    rules.require(tile_map.properties["tsfix"] == BLOCK, "the camera is too close")
    rules.require(len(tile_map.find(Layer.ACTORS, "blntype", "always")) >= LEAST_BALLOONS, "too few balloons")
    require_in_view(tile_map, starts | tile_map.find(Layer.ACTORS, "blntype"))


JOBS = room_jobs("ABln", "balloons", furnish, check)
