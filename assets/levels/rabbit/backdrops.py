"""The rabbit apps' maps that nobody plays: the leaderboard's garden, and the fields of the announced modes."""

from functools import partial

from ..tmx import map_job
from . import harvest, sketch, tiles

LEAST_WIDTH, LEAST_HEIGHT = 8, 17  # What fills a portrait screen of the tallest shape at 42 points a cell.
NAMES = {1: "mapLdb1", 2: "mapYhix1", 3: "mapYgeb1", 4: "mapYfum1"}


def check(tile_map):
    harvest.require(tile_map.width >= LEAST_WIDTH, "too narrow to fill the screen")
    if tile_map.height < LEAST_HEIGHT:
        harvest.require("ts" in tile_map.properties, "too short to fill the screen at full size")


BACKDROPS = sketch.read("backdrops")
JOBS = [map_job(NAMES[number], partial(harvest.build, level), check, folder=tiles.FOLDER)
        for number, level in sorted(BACKDROPS.items())]
