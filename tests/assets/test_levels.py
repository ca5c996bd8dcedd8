"""The baker's checks of maps: a sound map with one fault put in must be refused for that fault."""

import base64
import struct
import sys
import unittest
import zlib
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from baker.job import Refused
from levels import grazing, hunting, lanes, punching, saving, sketch, snake, tiles
from levels.tmx import Layer, TileMap, box

ROCK = tiles.OBSTACLES[0]
PADDOCK = partial(snake.paddock, 0, sketch.read("snake")[0]), snake.check
GRAZING_AREA = partial(grazing.area, 1), grazing.check_area
HUNTING_AREA = partial(hunting.area, 1), hunting.check_area
LANES_AREA = partial(lanes.area, 1), lanes.check_area
RACE = lanes.racing_start, lanes.check_race
GARDEN = partial(punching.area, 1), partial(punching.check, 8, 1)

FAULTS = (
    ("a gap in the border", PADDOCK, Layer.WALLS, [(1, 5)], 0),
    ("too many walls", PADDOCK, Layer.WALLS, box(3, 5, 6, 5), ROCK),
    ("a gap in the border", (partial(grazing.base, 1), grazing.check_base), Layer.WALLS, [(2, 9)], 0),
    ("cannot be reached", GRAZING_AREA, Layer.WALLS, [(2, 3), (3, 2), (4, 3), (3, 4)], ROCK),
    ("a wall on the rim", GRAZING_AREA, Layer.WALLS, [(16, 4)], ROCK),
    ("a junction would overwrite", HUNTING_AREA, Layer.SPAWN_MARKERS, [(6, 2)], tiles.MARKERS["guard", "1"]),
    ("no respawn wolf", HUNTING_AREA, Layer.SPAWN_MARKERS, [(3, 2)], 0),
    ("no way through", LANES_AREA, Layer.WALLS, [(2, y) for y in range(5, 9)], ROCK),
    ("a wall in the lanes", (partial(saving.road, 1), saving.check), Layer.WALLS, [(40, 12)], ROCK),
    ("one whole column", RACE, Layer.CHECKPOINTS, [(lanes.LAP_COLUMN, 4)], 0),
    ("nothing hides the mole", GARDEN, Layer.ACTORS, box(1, 1, 8, 15), 0),
    ("too few holes", GARDEN, Layer.SPAWN_MARKERS, box(1, 1, 6, 15), 0),
)


class LevelsTest(unittest.TestCase):
    def test_a_map_that_breaks_a_rule_is_refused(self):
        for reason, (build, check), layer, cells, tile in FAULTS:
            with self.subTest(reason):
                tile_map = build()
                check(tile_map)
                for cell in cells:
                    tile_map.put(layer, cell, tile)
                self.assertRaisesRegex(Refused, reason, check, tile_map)

    def test_a_layer_is_written_row_by_row(self):
        tile_map = TileMap(3, 2, tiles.OUTDOOR_SETS)
        tile_map.put(Layer.WALLS, (3, 1), 300)
        data = ElementTree.fromstring(tile_map.text()).findall("layer/data")[2].text
        self.assertEqual(struct.unpack("<6I", zlib.decompress(base64.b64decode(data))), (0, 0, 300, 0, 0, 0))
