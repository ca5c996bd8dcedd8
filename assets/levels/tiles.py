"""The tile vocabulary: what each tile id is and which properties it carries. Art and maps are both made from it.

A tile plays the same part in all four themes. Ids marked "fixed" are written or shown by the game itself.
"""

from .joins import AREA_JOINS, CORNER_JOINS, LINE_JOINS
from .numbering import all_with, block, keyed, run
from .tmx import TileSet

# World.
GROUND = run(1, 4)
MOWN = run(5, 4)
PAVING = 9
FINISH_LINE = 10
OPEN_PATH = run(11, 2)  # Variants of a path's tile that has path all round.
LUSH = keyed(13, CORNER_JOINS)
PATH = keyed(37, AREA_JOINS)
WATER = keyed(85, AREA_JOINS)
OPAQUE = frozenset((*GROUND, *MOWN, PAVING, *OPEN_PATH, *LUSH.values(), *PATH.values()))

# Props.
DECORATIONS = run(145, 14)  # Fixed.
FLOWER_BEDS = run(159, 2)
OBSTACLES = run(161, 6)
FLAG = 167
HEDGE = keyed(169, AREA_JOINS)
FENCE = keyed(217, LINE_JOINS)
TREE = block(241, 2, 2)
HOUSE = block(243, 2, 2)
LOGO = block(265, 7, 2, empty=[(x, 0) for x in range(2, 7)])  # Fixed.

# Items. All but the grass are fixed.
GRASS = run(289, 4)
GRAZED = run(295, 4)
HARVESTED = run(301, 8)
HOLES = run(321, 4)
CROPS = run(325, 8)
FRUIT_PLANT = keyed(336, range(5))  # By the fruits left.

# Special tiles. All but the markers are fixed.
KEYS = keyed(437, range(1, 7))  # By pair.
GATES = keyed(493, range(1, 7))
CHARGE_READY, CHARGE_SPENT = 469, 470
FORCE = keyed(477, "urdl")
JUNCTIONS = (481, 482, 483, 484, 489)  # These have no picture.
MARKERS = keyed(541, (
    ("keep", "prop"), ("random", "prop"), ("none", "prop"), ("none", "npc"),
    ("respawn", "wolf"), ("respawn", "sheep"), ("respawn", "bomb"), ("respawn", "molepunch"), ("guard", "1"),
    ("cmdmv", "goal"), ("cmdmv", "r"),
))  # By property and value. They lie on hidden layers.
# The harvest's.
PAIRS = range(1, 7)
WARPS = keyed(499, PAIRS)
POWER_TILES = keyed(505, ("getStop", "getDash", "getSlime", "getSlip", "getWebbed", "getCover"))
HARVEST_OBSTACLES = keyed(511, ("getBlock", "getRock", "getMud"))
POWER_UPS = keyed(514, ("Roller", "Punch", "Vine", "Rusher"))
PESTS = ("Cactus", "SlimeS", "Jellyfish", "Ghost", "Octapus", "Robot", "Puppet", "Spider", "Frog", "Mouse", "Bird",
         "Wolf")  # In the order of their rows on the pests' sheet.
PEST_STARTS = keyed(552, PESTS)
SUB_PAIRS = keyed(564, PAIRS)  # A pest's level, or a warp's number in its pair.

WORLD = TileSet("wld1", 1, "YRBliashWD_wld1.png", all_with(WATER.values(), solid="true"))
PROPS = TileSet("pp1", 145, "YRBliashWD_pp1.png", {
    **all_with((*OBSTACLES, FLAG, *HEDGE.values(), *FENCE.values(), *TREE.values(), *HOUSE.values()), solid="true"),
    **all_with((*LOGO.values(), *FLOWER_BEDS), logo="true"),  # The game scatters no decoration over these.
})
ITEMS = TileSet("itm1", 289, "YRBliashGP_itm1.png", {
    **all_with(GRASS, grass="true"),
    **all_with(CROPS, crop="normal"),
    **{tile: {"crop": "multi", "fruits": str(fruits)} for fruits, tile in FRUIT_PLANT.items() if fruits},
})
SPECIALS = TileSet("itmEX1", 433, "YRBliashGP_itmEX1.png", {
    **{tile: {"pickup": "key", "pair": str(pair)} for pair, tile in KEYS.items()},
    **{tile: {"obstacle": "getGate", "pair": str(pair)} for pair, tile in GATES.items()},
    CHARGE_READY: {"ptile": "getCharge"},
    **{tile: {"ptile": "rotForce", "dir": way} for way, tile in FORCE.items()},
    **all_with(JUNCTIONS, cmdmv="turn"),
    **{tile: {name: value} for (name, value), tile in MARKERS.items()},
    **{tile: {"ptile": "getWarp", "warpPair": str(pair)} for pair, tile in WARPS.items()},
    **{tile: {"ptile": name} for name, tile in POWER_TILES.items()},
    **{tile: {"obstacle": name} for name, tile in HARVEST_OBSTACLES.items()},
    **{tile: {"powerup": name} for name, tile in POWER_UPS.items()},
    **{tile: {"hostile": kind} for kind, tile in PEST_STARTS.items()},
    **{tile: {"subPair": str(number)} for number, tile in SUB_PAIRS.items()},
})

THEMED_SETS = (WORLD, PROPS, ITEMS)  # Every map begins with these; the game swaps their images by theme.
OUTDOOR_SETS = (*THEMED_SETS, SPECIALS)

JOBS = [tile_set.job() for tile_set in OUTDOOR_SETS]
