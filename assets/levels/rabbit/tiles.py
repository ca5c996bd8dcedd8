"""The rabbit's tile vocabulary: what each tile id is and which properties it carries. Art and maps are both made
from it, and the game writes some ids itself (marked "fixed"). A tile plays the same part in all four themes.

Four tile sets: the world (1 to 144), the items (145 to 288, whose frames are their ids less 144), the markers of the
hidden layers (289 to 432) and the keys and gates (433 to 576).
"""

from enum import IntEnum

from ..joins import AREA_JOINS, CORNER_JOINS
from ..numbering import all_with, keyed, run
from ..tmx import TileSet

FOLDER = "_imgTVNxor"
MODE = "Tbak"
PAIRS = range(1, 7)  # Of gates and keys, warps and star-dot groups.
WAYS = "urdl"  # The order of a force tile's `dir` numbers, from 1.


class Layer(IntEnum):
    """The game addresses layers by these numbers."""

    BASE = 1
    COLLISION = 2  # Walls, power tiles, warps, keys and gates, power-ups.
    DOODAD = 3
    COLLECTABLE = 4  # Crops.
    CHARACTER = 5
    FRONT_P1 = 6
    FRONT_P2 = 7
    ASSIGN_U = 8  # Where intruders and the rabbit start.
    ASSIGN_S = 9  # Sub-levels, warp ends, turns.


HIDDEN = (Layer.ASSIGN_U, Layer.ASSIGN_S)

# World.
CROPS = run(1, 4)  # Fixed: a planted crop is tile 1.
GROUND = run(5, 4)
LUSH = keyed(9, CORNER_JOINS)
HEDGE = keyed(24, AREA_JOINS)
WATER = keyed(71, AREA_JOINS)
BRIDGES = keyed(118, "vhudlr")  # Passages that let a mover through one way, or along one axis.
ONE_SIDED = keyed(124, ("friendly", "hostile"))  # A wall that only the rabbit, or only the intruders, pass.

# Items.
BONUS = 145
STATUS_CROPS = keyed(146, ("fast", "slow", "dash", "stuck"))
PATTERNS = ("front", "4dir", "sqr", "sqrL", "rnd_sg")
GROWERS = keyed(150, PATTERNS)  # Plant crops about them when eaten.
SUCKERS = keyed(157, PATTERNS)  # Pull the crops about them in.
MULTI = keyed(169, range(1, 5))  # Fixed: 168 + the fruits left.
STAR_DOTS = keyed(173, PAIRS)
CHARGE, CHARGE_LIT = 181, 182  # Fixed.
FORCE = keyed(183, WAYS)
STOP = 187
TURNING_FORCE = keyed(189, WAYS)  # Fixed: 188 + the direction's number.
DASH = 193
SLIME = 194
SHIELD, SHIELD_LIT = 195, 196  # Fixed.
JUMP, JUMP_LIT = 197, 198  # Fixed.
SLIP = 199
WEB = 200
POISON = 201
WARPS = keyed(205, PAIRS)
BLOCK, ROCK, MUD = 211, 212, 213
POWER_UPS = keyed(217, ("Roller", "Punch", "Vine", "Rusher"))
STAR_HEADS = {pair: 229 + 3 * (pair - 1) for pair in PAIRS}  # Each idle; the next id is it lit, the one after spent.

# Markers. The kinds of intruders in the order of their sheet's rows.
INTRUDERS = ("CactusS", "SlimeS", "JellyfishS", "GhostS", "OctapusS", "RobotS", "PuppetS", "SpiderS", "FrogS",
             "MouseS", "BirdS", "WolfS")
LEVELS = range(1, 4)
STUBS = run(295, 4)  # Fixed: what some eaten crops leave, which shows nothing in this family.
RABBIT_START = 301
INTRUDER_STARTS = keyed(313, [(kind, level) for kind in INTRUDERS for level in LEVELS])
SUB_PAIRS = keyed(361, range(1, 7))
COMMANDS = keyed(367, (*WAYS, "turn"))
FACINGS = keyed(373, WAYS)
STAR_ANGLES = keyed(385, ("0", "45", "90", "135", "180", "225", "270", "315"))

# Keys and gates, whose icons are their frames of this set.
KEYS = keyed(437, PAIRS)
GATES = keyed(493, PAIRS)


WORLD = TileSet("_Tbak_wld1", 1, "TVNxorshWD_Tbak_wld1.png", {
    **all_with(CROPS, crop="normal"),
    **all_with((*HEDGE.values(), *WATER.values()), solid="true"),
    **{tile: {"pipe": rule} for rule, tile in BRIDGES.items()},
    **{tile: {"solid": side} for side, tile in ONE_SIDED.items()},
}, folder=FOLDER)
ITEMS = TileSet("_Tbak_itm1", 145, "TVNxorshWD_Tbak_itm1.png", {
    BONUS: {"crop": "bonus"},
    **{tile: {"crop": kind} for kind, tile in STATUS_CROPS.items()},
    **{tile: {"crop": "gen", "area": pattern} for pattern, tile in GROWERS.items()},
    **{tile: {"crop": "suck", "area": pattern} for pattern, tile in SUCKERS.items()},
    **{tile: {"crop": "multi", "fruits": str(fruits)} for fruits, tile in MULTI.items()},
    **{tile: {"crop": "starDot", "starDotPair": str(pair)} for pair, tile in STAR_DOTS.items()},
    **{tile: {"crop": "starHead", "starHeadPair": str(pair)} for pair, tile in STAR_HEADS.items()},
    **{tile + 2: {"crop": "normal"} for tile in STAR_HEADS.values()},  # A spent head is eaten like any crop.
    CHARGE: {"ptile": "getCharge"},
    **{tile: {"ptile": "force", "dir": way} for way, tile in FORCE.items()},
    STOP: {"ptile": "getStop"},
    **{tile: {"ptile": "rotForce", "dir": way} for way, tile in TURNING_FORCE.items()},
    DASH: {"ptile": "getDash"},
    SLIME: {"ptile": "getSlime"},
    SHIELD: {"ptile": "getShield"},
    JUMP: {"ptile": "getJump"},
    SLIP: {"ptile": "getSlip"},
    WEB: {"ptile": "getWeb"},
    POISON: {"ptile": "getPoison"},
    **{tile: {"ptile": "getWarp", "warpPair": str(pair)} for pair, tile in WARPS.items()},
    BLOCK: {"obstacle": "getBlock"},
    ROCK: {"obstacle": "getRock"},
    MUD: {"obstacle": "getMud"},
    **{tile: {"powerup": name} for name, tile in POWER_UPS.items()},
}, folder=FOLDER)
MARKERS = TileSet("_Tbak_mrk1", 289, "TVNxorshWD_Tbak_mrk1.png", {
    RABBIT_START: {"respawn": "rabbit"},
    **{tile: {"hostile": kind, "diversity": str(level)} for (kind, level), tile in INTRUDER_STARTS.items()},
    **{tile: {"subPair": str(number)} for number, tile in SUB_PAIRS.items()},
    **{tile: {"cmdmv": command} for command, tile in COMMANDS.items()},
    **{tile: {"dlfFacing": way} for way, tile in FACINGS.items()},
    **{tile: {"starAngle": angle} for angle, tile in STAR_ANGLES.items()},
}, folder=FOLDER)
SPECIALS = TileSet("_itmEX1", 433, "TVNxorshGP_itmEX1.png", {
    **{tile: {"pickup": "key", "pair": str(pair)} for pair, tile in KEYS.items()},
    **{tile: {"obstacle": "getGate", "pair": str(pair)} for pair, tile in GATES.items()},
}, folder=FOLDER)

TILE_SETS = (WORLD, ITEMS, MARKERS, SPECIALS)
THEMED_SETS = (WORLD, ITEMS)  # The game swaps their images by theme.

JOBS = [tile_set.job() for tile_set in TILE_SETS]
