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
VIEW = (15, 10)
LOGO_SIZE = (7, 2)  # Cells that the narrowest screen shows at once, across and down.
PATCH_PERIOD = 7  # Cells from one patch of tall grass to the next.
LAWNS = (lawns.checks, lawns.wild, lawns.columns, lawns.wild, lawns.large_checks, lawns.rows, lawns.wild, lawns.slants)


def paddock(index, rows):
    field = Field.sketched(f"snake {index}", rows, LAWNS[index % len(LAWNS)])
    corner = logo_corner(rows)
    field.fill(_overgrown(field, _logo_cells(corner)), sketch.TUFTS)
    return field.to_map(logoColumn=corner[0], logoRow=corner[1])


def logo_corner(rows):
    """The first cell of the maker's logo. The camera is held inside the paddock, so it always shows the middle: the
    logo lies as near to that as it can on open lawn, or else on paths, but never on a wall."""
    width, height = len(rows[0]), len(rows)
    always_seen = set(box(width - VIEW[0] + 1, height - VIEW[1] + 1, VIEW[0], VIEW[1]))
    middle = ((width - LOGO_SIZE[0]) / 2 + 1, (height - LOGO_SIZE[1]) / 2 + 1)

    def cost(corner):
        cells = _logo_cells(corner)
        things = [rows[y - 1][x - 1] for x, y in cells]
        return (any(thing in sketch.WALLS for thing in things), len(cells - always_seen),
                sum(thing != sketch.OPEN for thing in things), math.dist(corner, middle), corner)

    return min(box(3, 3, width - LOGO_SIZE[0] - 1, height - LOGO_SIZE[1] - 1), key=cost)


def _logo_cells(corner):
    return {step(corner, place) for place in tiles.LOGO}


def _overgrown(field, logo):
    """Where tall grass grows, in patches along the ring: it frames the paddock, and warns of the wall beyond.

    It is only seen. Grass that can be eaten would leave the head walking on in its old pose after a turn."""
    inner = set(box(3, 3, field.width - 2, field.height - 2))
    phase = field.chance.uniform(0, math.tau)
    return [(x, y) for x, y in field.cells_of(sketch.OPEN)
            if (x, y) not in inner | logo and math.sin(phase + (x + y) * math.tau / PATCH_PERIOD) > 0]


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
    rules.require_room_for_logo(tile_map, (int(tile_map.properties["logoColumn"]), int(tile_map.properties["logoRow"])))


JOBS = [map_job(f"mapYdov{index + 1}", partial(paddock, index, rows), check)
        for index, rows in enumerate(sketch.read("snake"))]
