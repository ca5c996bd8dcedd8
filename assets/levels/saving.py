"""The saving mode: a road home to the fold. It has no walls, so later levels grow tall grass that hides who comes."""

import math
from functools import partial

from . import lawns, rules, sketch, strips, tiles
from .tmx import Layer, box, map_job

WIDTH = 54
TOP, BOTTOM = 4, 12  # Where sheep and wolves walk.
FOLD_WIDTH = 2  # Whoever reaches these columns is home.
THICKET_COLUMNS = (9, 26)  # In sight, and early enough to leave time for a tap.
FIRST_THICKET_LEVEL = 3  # It has one; each level after has one more.

# The first columns, where the monkeys stand.
HOMESTEAD = ("..T_....",
             ".*__..H_",
             "++.*..__",
             *["==......"] * (BOTTOM - TOP + 1),
             "+.*+++++",
             "+++..T_.",
             ".**..__.")

# Each level's lawn, and whether its road covers a cell; y counts from the middle row.
LEVELS = (
    (lawns.wild, lambda x, y: abs(y) <= 1),
    (lawns.rows, lambda x, y: False),
    (lawns.wild, lambda x, y: abs(y - 2 * math.sin(x / 3)) < 1.7),
    (lawns.checks, lambda x, y: abs(y) in (2, 3)),
    (lawns.wild, lambda x, y: abs(y) <= max(1, 5 - x / 3)),
    (lawns.columns, lambda x, y: y == 0 or x % 8 == 3),
    (lawns.wild, lambda x, y: abs(abs(y) - 3 * abs(math.sin(x / 4))) < 1.3),
    (lawns.large_checks, lambda x, y: abs(y) == 4 or x == 3),
    (lawns.wild, lambda x, y: abs(y) + abs(x % 10 - 5) / 1.5 < 3.5 or y == 0),
    (lawns.slants, lambda x, y: y % 3 == 0),
    (lawns.wild, lambda x, y: abs(y - (2 if x // 6 % 2 else -2)) <= 1 or (x % 6 == 0 and abs(y) <= 3)),
    (lawns.wild, lambda x, y: abs(y) < 3.4 + math.sin(x / 2)),
)


def road(number):
    lawn, is_road = LEVELS[number - 1]
    field = strips.strip(f"saving {number}", WIDTH, lawns.within(lawn, TOP, BOTTOM), TOP, BOTTOM)
    field.paste(HOMESTEAD)
    field.fill([(x, y) for x, y in box(FOLD_WIDTH + 1, TOP, WIDTH, BOTTOM) if is_road(x, y - (TOP + BOTTOM) // 2)],
               sketch.PATH)
    tile_map = field.to_map()
    for _ in range(number - FIRST_THICKET_LEVEL + 1):
        x, y = field.chance.randint(*THICKET_COLUMNS), field.chance.randint(TOP, BOTTOM)
        for cell in box(x, y, x + 1, y):
            tile_map.put(Layer.CANOPY, cell, field.chance.choice(tiles.GRASS))
    return tile_map


def check(tile_map):
    rules.require_size(tile_map, WIDTH, strips.HEIGHT)
    rules.require_none(rules.walls(tile_map).intersection(box(1, TOP, WIDTH, BOTTOM)), "a wall in the lanes")


JOBS = [map_job(f"mapYket{number}", partial(road, number), check) for number in range(1, len(LEVELS) + 1)]
