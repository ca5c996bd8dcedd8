"""A prize game has no exit, so the baker must refuse every room in which one could stall."""

import random
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from baker.job import Refused
from levels import sketch
from levels.arcade import balloons, boards, capsules, slots, tiles
from levels.arcade.capsule_lines import can_be_emptied
from levels.arcade.room import Room, gadgets
from levels.tmx import Layer

GAMES = {"slots": ("ASlt", slots), "capsules": ("AGsp", capsules), "balloons": ("ABln", balloons),
         "boards": ("APaw", boards)}


def furnished(name, rows):
    code, game = GAMES[name]
    room = Room(code, 1, rows)
    game.furnish(room)
    return room.map


def first(tile_map, layer, *wanted):
    return min(tile_map.find(layer, *wanted))


class ArcadeRooms(unittest.TestCase):
    def test_a_damaged_room_is_refused(self):
        cases = (  # The game, where the damage is, the tile put there, and the reason given.
            ("slots", (Layer.ACTORS, "gadget", "button"), Layer.ACTORS, 0, "button is missing"),
            ("capsules", (Layer.ACTORS, "gadget", "reward-out"), Layer.ACTORS, 0, "needs a hatch"),
            ("capsules", (Layer.ACTORS, "gadget", "knob"), Layer.SPAWN_MARKERS, 0, "no exit cell"),
            ("boards", (Layer.ACTORS, "brdtype"), Layer.WALLS, 0, "without a socket"),
            ("balloons", (Layer.GROUND, "rndprop"), Layer.ACTORS, tiles.BALLOON_CELLS["always"], "out of view"),
        )
        for name, where, layer, tile, reason in cases:
            with self.subTest(reason):
                tile_map, check = furnished(name, sketch.read(name)[0]), GAMES[name][1].check
                check(tile_map)
                tile_map.put(layer, first(tile_map, *where), tile)
                self.assertRaisesRegex(Refused, reason, check, tile_map)

    def test_a_line_that_starts_empty_strands_the_capsules_that_cross_it(self):
        tile_map = furnished("capsules", ["----o----", "----o----", ">rrrrrr--", "R---o----", "----^R---"])
        places = set(gadgets(tile_map, "gashapon"))
        certain = places - tile_map.find(Layer.ACTORS, "gsptype")
        self.assertTrue(all(can_be_emptied(tile_map, places, random.Random(seed)) for seed in range(5)))
        self.assertFalse(all(can_be_emptied(tile_map, certain, random.Random(seed)) for seed in range(5)))
        self.assertRaisesRegex(Refused, "no exit cell", capsules.check, tile_map)


if __name__ == "__main__":
    unittest.main()
