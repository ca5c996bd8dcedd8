"""The arcade's tile vocabulary. Ids marked "fixed" are written or shown by the game itself.

The game re-patterns and tints the tiles that carry `rndprop`. A map holds the n-th pattern of such a kind to put the
cell into group n; the cells of a group get the same pattern and tint.
"""

from ..joins import DOWN, LEFT, LINE_JOINS, RIGHT, UP
from ..numbering import all_with, block, keyed, run
from ..tiles import THEMED_SETS
from ..tmx import TileSet

WAYS = {"up": UP, "down": DOWN, "left": LEFT, "right": RIGHT}
FILLS = ("always", "random", "plus_always", "plus_random")  # When a cell gets its capsule, balloon or board.
FRAME_JOINS = tuple(map(frozenset, ((RIGHT, DOWN), (LEFT, RIGHT), (LEFT, DOWN), (UP, DOWN), (UP, RIGHT), (UP, LEFT))))
SKY_PATTERNS = 4
SKY_STRIDE = 6  # From a sky or cloud tile to its like in the next pattern.


def _singles(first, count):
    return tuple((tile,) for tile in run(first, count))


def _rows(first, count, length):
    return tuple(run(first + row * length, length) for row in range(count))


# The look of a room, by pattern. All fixed but the sky and the cloud.
BASES = _singles(434, 8)
EDGES = _singles(442, 6)  # Fences.
STAMPS = _rows(457, 6, 2)
HIGH_SKY, SPECKLED_SKY, MIDDLE_SKY, LOW_SKY = SKY = run(481, 4)
CLOUD = block(485, 2, 1)
BORDERS = _rows(505, 3, 6)  # In the order of FRAME_JOINS.
NEON_BORDERS = _rows(529, 4, 6)
NEON_BULBS = _singles(553, 4)  # Festoons.
NEON_FLOATS = _singles(557, 4)
NEON_TINIES = _singles(561, 4)
NEON_TREES = _rows(565, 3, 4)  # Two by two, row by row.

# Gadgets. The game counts on from the first tile of each for its other states.
REEL = 448
COIN_IN, COIN_IN_USED = 449, 450
BUTTON, BUTTON_PRESSED = 451, 452
KNOB = run(453, 4)
CRACKS = run(469, 3)  # Fixed.
WRECKS = run(472, 3)  # Fixed.
HATCHES = keyed(475, WAYS)  # By the way that prizes are pushed.
OPEN_HATCH = 588  # Fixed.

# Prizes and what holds them. All fixed.
PRIZES = run(577, 8)
CAPSULES = run(601, 6)
CAPSULE_PRIZES = run(607, 6)
BALLOONS = run(625, 10)
BOARDS = run(637, 6)
CHANCES = keyed(709, ("ASlt", "AGsp", "ABln", "APaw"))

# Cells that the game fills or clears before the room is seen.
CAPSULE_CELLS = keyed(649, (None, *FILLS))  # None is filled whenever it lies on a knob's line.
BALLOON_CELLS = keyed(654, FILLS)
BOARD_CELLS = keyed(661, (*FILLS, "hiding_random"))
MARKERS = keyed(697, (*(("cmdmv", way) for way in "udlr"), ("respawn", "bomb"), ("respawn", "bunny"),
                      ("random", "doodad"), ("random", "prop")))

# Fittings.
WALL_VEILS = run(589, 4)  # See-through: they calm a base of any tint.
PAVING_VEIL = 593
SOCKET, CUSHION, KNOB_BOX, SHELF, BUNTING = run(594, 5)
TRINKETS = run(613, 6)
TRAY = block(619, 3, 1)
TUBES = keyed(673, LINE_JOINS)

# Stalls. A booth's middle column and its third row repeat.
BOOTHS = tuple(block(721 + 3 * index, 3, 4) for index in range(4))
CABINETS = tuple(block(769 + 3 * index, 3, 3) for index in range(4))
JARS = tuple(block(805 + 3 * index, 3, 5) for index in range(2))
SIGNS = {game: block(811 + 12 * index, 5, 1) for index, game in enumerate(CHANCES)}

# Rides.
WHEEL = block(865, 6, 7, empty=((0, 0), (5, 0), (0, 6), (5, 6)))
HELTER_SKELTER = block(871, 2, 6)
CAROUSEL = block(873, 4, 4, empty=((0, 0), (3, 0)))
KIOSK = block(921, 2, 3)
STRIKER = block(923, 1, 3)
BIG_TOP = block(949, 5, 5, empty=((0, 0), (1, 0), (3, 0), (4, 0), (0, 1), (4, 1)))
COASTER = block(966, 7, 4, empty=((0, 0), (3, 0), (4, 0), (5, 0), (6, 0), (0, 1), (4, 1)))

_GROUPED = {"base": BASES, "edge": EDGES[:5], "stamp": STAMPS[:3], "border": BORDERS, "neonborder": NEON_BORDERS,
            "neonbulb": NEON_BULBS, "neonfloat": NEON_FLOATS, "neontiny": NEON_TINIES, "neontree": NEON_TREES}

_REDRAWN = {
    **{tile: {"rndprop": kind, f"{kind}_group": str(group)}
       for kind, patterns in _GROUPED.items() for group, pattern in enumerate(patterns, 1) for tile in pattern},
    **all_with(SKY, rndprop="sky"),
    **all_with(CLOUD.values(), rndprop="cloud"),
}
# Skies, clouds and fences bring their own colours, which a chance tint would only turn grey.
_SELF_COLOURED = (*run(SKY[0], SKY_PATTERNS * SKY_STRIDE), *(tile for tile, in EDGES))

PROPS = TileSet("acd_pp1", 433, "YRBliashGP_acd_pp1.png", {
    **_REDRAWN,
    **{tile: {**_REDRAWN.get(tile, {}), "keepTint": "true"} for tile in _SELF_COLOURED},
    REEL: {"gadget": "slot"},
    COIN_IN: {"gadget": "coin-in"},
    BUTTON: {"gadget": "button"},
    **all_with(KNOB, gadget="knob"),
    **{tile: {"gadget": "reward-out", "dir": way} for way, tile in HATCHES.items()},
})
ITEMS = TileSet("acd_itm1", 577, "YRBliashGP_acd_itm1.png", {
    **{tile: {"gadget": "gashapon", **({"gsptype": fill} if fill else {})} for fill, tile in CAPSULE_CELLS.items()},
    **{tile: {"blntype": fill} for fill, tile in BALLOON_CELLS.items()},
    **{tile: {"brdtype": fill} for fill, tile in BOARD_CELLS.items()},
    **{tile: {name: value} for (name, value), tile in MARKERS.items()},
})
STALLS = TileSet("acd_stall", 721, "YRBliashGP_acd_stall.png")
RIDES = TileSet("acd_ride", 865, "YRBliashGP_acd_ride.png")

ROOM_SETS = (*THEMED_SETS, PROPS, ITEMS, STALLS, RIDES)

JOBS = [tile_set.job() for tile_set in (PROPS, ITEMS, STALLS, RIDES)]
