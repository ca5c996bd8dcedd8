"""The farm behind the leaderboard. Its tile sets keep their own images, so it is always a meadow."""

from . import rules, sketch
from .field import Field
from .tmx import map_job

LEAST_WIDTH, LEAST_HEIGHT = 17, 9  # What fills the widest and the tallest screen.


def farm():
    return Field.sketched("farm", sketch.read("leaderboard")[0]).to_map()


def check(tile_map):
    rules.require(tile_map.width >= LEAST_WIDTH and tile_map.height >= LEAST_HEIGHT, "too small to fill the screen")


JOBS = [map_job("mapLdb1", farm, check)]
