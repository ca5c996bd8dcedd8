"""The snake mode's paddocks: they shrink and gain obstacles from level to level."""

from functools import partial

from . import lawns, rules, sketch
from .field import Field
from .tmx import map_job

LEAST_WIDTH, LEAST_HEIGHT = 22, 14  # What fills the widest and the tallest screen.
MOST_WALLS = 0.015  # Of the inner cells: a sheep that is placed on a wall is lost.
LOGO_CORNER = (13, 12)
LAWNS = (lawns.checks, lawns.wild, lawns.columns, lawns.wild, lawns.large_checks, lawns.rows, lawns.wild, lawns.slants)


def paddock(index, rows):
    return Field.sketched(f"snake {index}", rows, LAWNS[index % len(LAWNS)]).to_map()


def check(tile_map):
    rules.require(tile_map.width >= LEAST_WIDTH and tile_map.height >= LEAST_HEIGHT, "too small to fill the screen")
    rules.require_closed(tile_map, 1)
    inner = rules.inside(tile_map, 1)
    rules.require(len(inner & rules.walls(tile_map)) < MOST_WALLS * len(inner), "too many walls inside the ring")
    rules.require_room_for_logo(tile_map, LOGO_CORNER)


JOBS = [map_job(f"mapYdov{index + 1}", partial(paddock, index, rows), check)
        for index, rows in enumerate(sketch.read("snake"))]
