"""The snake mode's paddocks.

The first four are small and clear, so that a beginner has a sheep in sight. The others have obstacles, and shrink from
level to level, which leaves the chain ever less room.
"""

import math
from functools import partial

from . import lawns, rules, sketch, tiles
from .field import Field
from .joins import step
from .tmx import box, map_job

LEAST_WIDTH, LEAST_HEIGHT = 22, 14  # What fills the widest and the tallest screen.
LOOSE_SHEEP = 3
THREE_STARS = 72  # Sheep.
MOST_HOPELESS_GAMES = 1 / 40
LOGO_CORNER = (13, 12)
LOGO_CELLS = {step(LOGO_CORNER, place) for place in tiles.LOGO}
PATCH_PERIOD = 7  # Cells from one patch of tall grass to the next.
LAWNS = (lawns.checks, lawns.wild, lawns.columns, lawns.wild, lawns.large_checks, lawns.rows, lawns.wild, lawns.slants)


def paddock(index, rows):
    field = Field.sketched(f"snake {index}", rows, LAWNS[index % len(LAWNS)])
    field.fill(_overgrown(field), sketch.TUFTS)
    return field.to_map()


def _overgrown(field):
    """Where tall grass grows, in patches along the ring: it frames the paddock, and warns of the wall beyond.

    It is only seen. Grass that can be eaten would leave the head walking on in its old pose after a turn."""
    inner = set(box(3, 3, field.width - 2, field.height - 2))
    phase = field.chance.uniform(0, math.tau)
    return [(x, y) for x, y in field.cells_of(sketch.OPEN)
            if (x, y) not in inner | LOGO_CELLS and math.sin(phase + (x + y) * math.tau / PATCH_PERIOD) > 0]


def hopeless_games(wall_share):
    """A sheep that is placed on a wall is lost. The share of games that lose all loose sheep short of three stars."""
    placed = THREE_STARS - 1 + LOOSE_SHEEP
    return 1 - sum(math.comb(placed, lost) * wall_share ** lost * (1 - wall_share) ** (placed - lost)
                   for lost in range(LOOSE_SHEEP))


def check(tile_map):
    rules.require(tile_map.width >= LEAST_WIDTH and tile_map.height >= LEAST_HEIGHT, "too small to fill the screen")
    rules.require_closed(tile_map, 1)
    inner = rules.inside(tile_map, 1)
    wall_share = len(inner & rules.walls(tile_map)) / len(inner)
    rules.require(hopeless_games(wall_share) <= MOST_HOPELESS_GAMES, "too many walls inside the ring")
    rules.require_room_for_logo(tile_map, LOGO_CORNER)


JOBS = [map_job(f"mapYdov{index + 1}", partial(paddock, index, rows), check)
        for index, rows in enumerate(sketch.read("snake"))]
