"""The baker's checks of the rabbit's harvest maps: a sound level with one fault put in is refused for that fault."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from baker.job import Refused
from levels.rabbit import harvest, tiles
from levels.rabbit.tiles import Layer
from levels.tmx import TILE, MapObject


def inside(x, y):
    """A cell of the level as sketched, in the map that surrounds it with bushes."""
    return x + harvest.MARGIN[0], y + harvest.MARGIN[1]


# Level 2 has a wall in its middle around (5, 5), crops at (3, 3), an intruder at (5, 8) and the rabbit at (6, 12).
FAULTS = (
    # Through the level's own hedge, the ring round it, and any pond of the meadow beyond.
    ("a gap in the border", [(Layer.COLLISION, inside(x, 5), 0) for x in (1, 0, -1)]),
    ("one start", [(Layer.ASSIGN_U, inside(2, 2), tiles.RABBIT_START)]),
    ("cannot reach", [(Layer.COLLISION, cell, tiles.ROCK) for cell in (inside(2, 3), inside(4, 3), inside(3, 2), inside(3, 4))]),
    ("sub-level 5", [(Layer.ASSIGN_S, inside(5, 8), tiles.SUB_PAIRS[5])]),
    ("intruder starts on a wall", [(Layer.COLLISION, inside(5, 8), tiles.ROCK)]),
    ("warps of pair 2", [(Layer.COLLISION, inside(2, 2), tiles.WARPS[2]), (Layer.COLLISION, inside(10, 2), tiles.WARPS[2]),
                         (Layer.ASSIGN_S, inside(2, 2), tiles.SUB_PAIRS[1])]),
    ("too few keys", [(Layer.COLLISION, inside(2, 2), tiles.GATES[3])]),
    ("two heads", [(Layer.COLLECTABLE, inside(2, 2), tiles.STAR_HEADS[1]), (Layer.COLLECTABLE, inside(2, 3), tiles.STAR_DOTS[1])]),
)


class HarvestLevelsTest(unittest.TestCase):
    def setUp(self):
        self.tile_map = harvest.build(harvest.LEVELS[2])
        harvest.check(self.tile_map)

    def test_a_level_that_breaks_a_rule_is_refused(self):
        for reason, changes in FAULTS:
            with self.subTest(reason):
                self.setUp()
                for layer, cell, tile in changes:
                    self.tile_map.put(layer, cell, tile)
                self.assertRaisesRegex(Refused, reason, harvest.check, self.tile_map)

    def test_stars_worth_more_than_three_are_refused(self):
        self.tile_map.objects.extend(MapObject("starPerfect", 42, 84, dict(harvest.MOTION_DEFAULTS)) for _ in range(2))
        self.assertRaisesRegex(Refused, "three stars", harvest.check, self.tile_map)

    def test_a_warp_reaches_behind_walls(self):
        self.tile_map.objects.clear()  # The walls would shut in the star in the corner too.
        for cell in (inside(2, 3), inside(4, 3), inside(3, 2), inside(3, 4)):
            self.tile_map.put(Layer.COLLISION, cell, tiles.ROCK)
            self.tile_map.put(Layer.COLLECTABLE, cell, 0)
        self.assertRaisesRegex(Refused, "cannot reach", harvest.check, self.tile_map)
        for cell, end in ((inside(3, 3), 1), (inside(6, 6), 2)):
            self.tile_map.put(Layer.COLLISION, cell, tiles.WARPS[1])
            self.tile_map.put(Layer.ASSIGN_S, cell, tiles.SUB_PAIRS[end])
        harvest.check(self.tile_map)


if __name__ == "__main__":
    unittest.main()

    def test_a_still_star_out_of_reach_is_refused(self):
        for cell in (inside(2, 3), inside(4, 3), inside(3, 2), inside(3, 4), inside(3, 3)):
            self.tile_map.put(Layer.COLLECTABLE, cell, 0)
        for cell in (inside(2, 3), inside(4, 3), inside(3, 2), inside(3, 4)):
            self.tile_map.put(Layer.COLLISION, cell, tiles.ROCK)
        x, y = inside(3, 3)
        walled_in = MapObject("starPiece", (x - 1) * TILE, y * TILE, dict(harvest.MOTION_DEFAULTS))
        self.tile_map.objects.append(walled_in)
        self.assertRaisesRegex(Refused, "star that the rabbit cannot reach", harvest.check, self.tile_map)
        walled_in.properties["mvPtn"] = "sway"  # One that moves may come out.
        harvest.check(self.tile_map)
