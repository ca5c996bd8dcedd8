"""The capsule machines' rooms."""

import math
import random

from .. import rules
from ..joins import SIDES, step
from ..tmx import Layer
from . import tiles
from .capsule_lines import can_be_emptied, ray
from .room import FILL_LETTERS, gadgets, require_in_view, room_jobs

KNOBS = dict(zip("^v<>", "udlr"))
HATCHES = {"L": "left", "R": "right"}
CAPSULES = FILL_LETTERS | {"o": None}
JAR, BURST = "J", "x"
JAR_CORNER = (0, -3)  # From its letter.
LEAST_CAPSULES = 7  # The most chances that a game can start with.
QUEUE = 2  # Cells kept clear beyond a hatch: the rest of its tray.
FILL_RATES = (0, 0.33, 0.33, 0.65, 0.65, 1)  # Of the trial games.


def furnish(room):
    room.build_booths()
    room.put_fills(tiles.CAPSULE_CELLS, CAPSULES)
    for cell, letter in room.cells(KNOBS):
        room.map.put(Layer.WALLS, cell, tiles.KNOB_BOX)
        room.map.put(Layer.ACTORS, cell, tiles.KNOB[0])
        room.mark(cell, "cmdmv", KNOBS[letter])
    for cell, letter in room.cells(HATCHES):
        room.map.put(Layer.ACTORS, cell, tiles.HATCHES[HATCHES[letter]])
        room.stamp(Layer.WALLS, cell if letter == "R" else step(cell, (-QUEUE, 0)), tiles.TRAY)
    for cell, _ in room.cells(BURST):
        room.mark(cell, "respawn", "bomb")
    for cell, _ in room.cells((*CAPSULES, BURST)):
        room.map.put(Layer.WALLS, cell, tiles.CUSHION)
    _put_tubes(room)
    for index, (cell, _) in enumerate(room.cells(JAR), room.number):
        room.stamp(Layer.WALLS, step(cell, JAR_CORNER), tiles.JARS[index % len(tiles.JARS)])


def _put_tubes(room):
    links = set()
    for knob in gadgets(room.map, "knob"):
        course = [knob, *(cell for cell in ray(room.map, knob) if room.letters.get(cell) in CAPSULES)]
        links.update(map(frozenset, zip(course, course[1:])))
    for cell, _ in room.cells(CAPSULES):
        if join := frozenset(side for side in SIDES if {cell, step(cell, side)} in links):
            room.map.put(Layer.WALLS, cell, tiles.TUBES[join])


def check(tile_map):
    knobs, hatches, places = (gadgets(tile_map, kind) for kind in ("knob", "reward-out", "gashapon"))
    rules.require(knobs and len(knobs) == len(hatches), "each knob needs a hatch")
    rules.require_none({knob for knob, hatch in zip(knobs, hatches) if math.dist(knob, hatch) >= 2},
                       "a knob is numbered unlike its hatch")
    bursts = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "bomb")
    require_in_view(tile_map, {*knobs, *hatches, *places, *bursts})
    _check_queues(tile_map, hatches, {*knobs, *hatches, *places, *bursts})
    certain = set(places) - tile_map.find(Layer.ACTORS, "gsptype")
    _check_lines({knob: ray(tile_map, knob) for knob in knobs}, set(places), certain)
    dice = random.Random(0)
    for rate in FILL_RATES:
        filled = certain | {cell for cell in places if dice.random() < rate}
        rules.require(can_be_emptied(tile_map, filled, dice), "a capsule can never drop")


def _check_queues(tile_map, hatches, taken):
    for hatch in hatches:
        across, down = tiles.WAYS[tile_map.properties_at(Layer.ACTORS, hatch)["dir"]]
        queue = {step(hatch, (across * count, down * count)) for count in range(1, QUEUE + 1)}
        rules.require_none(queue & taken, "no room for dropped capsules")


def _check_lines(rays, places, certain):
    for knob, cells in rays.items():
        others = {cell for other, served in rays.items() if other != knob for cell in served}
        rules.require(cells and cells[0] in certain - others, f"the knob at {knob} has no exit cell of its own")
        line = [cell for cell in cells if cell in places]
        rules.require(line == cells[:len(line)], f"the knob at {knob} serves capsules beyond its tube")
    served = {cell for cells in rays.values() for cell in cells}
    rules.require(len(certain & served) >= LEAST_CAPSULES, "too few capsules")


JOBS = room_jobs("AGsp", "capsules", furnish, check)
