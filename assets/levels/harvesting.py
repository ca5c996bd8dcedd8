"""The sheep's harvest: mazes that wrap round both ways, where the sheep eats what grows while pests roam.

The sketches use the sheep's legend for the land, and the harvest's own characters for what lies on it.
"""

from functools import partial
from pathlib import Path

from baker.job import Refused

from . import rules, tiles
from .field import Field
from .joins import SIDES, step
from .rabbit import sketch
from .tmx import Layer, map_job

LOGO_CORNER = (13, 12)  # Where the game stamps the maker's logo.
LEAST_WIDTH, LEAST_HEIGHT = 20, 14
CROP, MULTI, START, CHARGE = "c", "m", "S", "C"
ARROWS = {"^": "u", ">": "r", "v": "d", "<": "l"}  # Rotating arrows, by the way that they point first.
HARVEST_CHARACTERS = {CROP, MULTI, START, CHARGE, *ARROWS}


def build(level):
    rows = level.rows
    land = ["".join(sketch.GROUND if character in HARVEST_CHARACTERS or level.meanings.get(character) else character
                    for character in row) for row in rows]
    tile_map = Field.sketched(f"mapYsol{level.number}", land).to_map()
    for y, row in enumerate(rows, 1):
        for x, character in enumerate(row, 1):
            _put(tile_map, (x, y), character, level.meanings.get(character))
    return tile_map


def _put(tile_map, cell, character, meaning):
    walls = Layer.WALLS
    if character == CROP:
        tile_map.put(walls, cell, tiles.CROPS[(cell[0] * 5 + cell[1] * 3) % len(tiles.CROPS)])
    elif character == MULTI:
        tile_map.put(walls, cell, tiles.FRUIT_PLANT[3])
    elif character == START:
        tile_map.put(Layer.SPAWN_MARKERS, cell, tiles.MARKERS["respawn", "sheep"])
    elif character == CHARGE:
        tile_map.put(walls, cell, tiles.CHARGE_READY)
    elif character in ARROWS:
        tile_map.put(walls, cell, tiles.FORCE[ARROWS[character]])
    elif meaning:
        _put_meaning(tile_map, cell, *meaning.split())


def _put_meaning(tile_map, cell, word, *rest):
    walls = Layer.WALLS
    if word == "key":
        tile_map.put(walls, cell, tiles.KEYS[int(rest[0])])
    elif word == "gate":
        tile_map.put(walls, cell, tiles.GATES[int(rest[0])])
    elif word == "warp":  # "warp PAIR NUMBER"
        tile_map.put(walls, cell, tiles.WARPS[int(rest[0])])
        tile_map.put(Layer.CHECKPOINTS, cell, tiles.SUB_PAIRS[int(rest[1])])
    elif word == "power":
        tile_map.put(walls, cell, tiles.POWER_UPS[rest[0]])
    elif word in tiles.POWER_TILES:
        tile_map.put(walls, cell, tiles.POWER_TILES[word])
    elif word in tiles.HARVEST_OBSTACLES:
        tile_map.put(walls, cell, tiles.HARVEST_OBSTACLES[word])
    elif word == "back":  # A rotating arrow that turns the other way: "back u".
        tile_map.put(walls, cell, tiles.FORCE[rest[0]])
        tile_map.put(Layer.CHECKPOINTS, cell, tiles.MARKERS["cmdmv", "r"])
    elif word in tiles.PESTS:  # "Ghost 2": its kind and level.
        tile_map.put(Layer.SPAWN_MARKERS, cell, tiles.PEST_STARTS[word])
        if rest and rest[0] != "1":
            tile_map.put(Layer.CHECKPOINTS, cell, tiles.SUB_PAIRS[int(rest[0])])
    else:
        raise Refused(f"no tile means '{word}'")


def _blocks(tile_map, cell):
    properties = tile_map.properties_at(Layer.WALLS, cell)
    return "solid" in properties or properties.get("obstacle") in ("getBlock", "getRock")


def check(tile_map):
    rules.require(tile_map.width >= LEAST_WIDTH and tile_map.height >= LEAST_HEIGHT,
                  f"a harvest maze is at least {LEAST_WIDTH} x {LEAST_HEIGHT}")
    starts = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "sheep")
    rules.require(len(starts) == 1, "the sheep must have one start")
    crops = tile_map.find(Layer.WALLS, "crop")
    rules.require(crops, "a level needs a crop")
    rules.require_room_for_logo(tile_map, LOGO_CORNER)
    for cell in tile_map.find(Layer.SPAWN_MARKERS, "hostile"):
        level = tile_map.properties_at(Layer.CHECKPOINTS, cell).get("subPair", "1")
        rules.require(level in ("1", "2", "3") and not _blocks(tile_map, cell), f"a pest that cannot start at {cell}")
    for pair in tiles.PAIRS:
        warps = tile_map.find(Layer.WALLS, "warpPair", str(pair))
        numbers = sorted(int(tile_map.properties_at(Layer.CHECKPOINTS, cell).get("subPair", 0)) for cell in warps)
        rules.require(not warps or (numbers == list(range(1, len(warps) + 1)) and len(warps) > 1),
                      f"the warps of pair {pair} must be numbered 1 on, and be two or more")
        gates = tile_map.find(Layer.WALLS, "obstacle", "getGate") & tile_map.find(Layer.WALLS, "pair", str(pair))
        keys = tile_map.find(Layer.WALLS, "pickup", "key") & tile_map.find(Layer.WALLS, "pair", str(pair))
        rules.require(len(keys) >= len(gates), f"the gates of pair {pair} have too few keys")
    start = next(iter(starts))
    rules.require(not _blocks(tile_map, start), "the sheep starts on a wall")
    rules.require_none(crops - _reachable(tile_map, start), "a crop that the sheep cannot reach")


def _reachable(tile_map, start):
    """Across the edges too, since these mazes wrap; gates open, and warps lead on."""
    warps = rules.warps_by_pair(tile_map.find(Layer.WALLS, "warpPair"),
                          lambda cell: tile_map.properties_at(Layer.WALLS, cell)["warpPair"])

    def ways_on(cell):
        found = set()
        for way in SIDES:
            x, y = step(cell, way)
            near = ((x - 1) % tile_map.width + 1, (y - 1) % tile_map.height + 1)
            if not _blocks(tile_map, near):
                found.add(near)
        pair = tile_map.properties_at(Layer.WALLS, cell).get("warpPair")
        return found | warps[pair] if pair else found

    return rules.flood(start, ways_on)


LEVELS = sketch.read("harvesting", Path(__file__).parent / "sketches")
JOBS = [map_job(f"mapYsol{number}", partial(build, level), check) for number, level in sorted(LEVELS.items())]
