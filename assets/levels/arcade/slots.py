"""The slot machines' rooms."""

from .. import rules
from ..joins import step
from ..tmx import Layer
from . import tiles
from .room import gadgets, require_in_view, room_jobs

MACHINE = "M"
LEAST_MACHINES = 3  # Any may start broken, and with none working the game is over at once.
PARTS = {  # By their place in a cabinet.
    "coin-in": ((0, 1), tiles.COIN_IN),
    "slot": ((1, 1), tiles.REEL),
    "button": ((2, 1), tiles.BUTTON),
    "reward-out": ((0, 2), tiles.HATCHES["right"]),
}


def furnish(room):
    room.build_booths()
    for index, (corner, _) in enumerate(room.cells(MACHINE), room.number):
        room.stamp(Layer.WALLS, corner, tiles.CABINETS[index % len(tiles.CABINETS)])
        room.stamp(Layer.ACTORS, corner, dict(PARTS.values()))


def check(tile_map):
    """The game makes a machine of the n-th gadget of each kind, so those must share a cabinet."""
    corners = [step(cell, (0, -1)) for cell in gadgets(tile_map, "coin-in")]
    rules.require(len(corners) >= LEAST_MACHINES, "too few machines")
    for kind, (place, _) in PARTS.items():
        found = gadgets(tile_map, kind)
        rules.require(found == [step(corner, place) for corner in corners], f"a {kind} is missing or astray")
        require_in_view(tile_map, found)


JOBS = room_jobs("ASlt", "slots", furnish, check)
