"""The rabbit's tile sheets: the world and the items of each of the four themes, its markers, and its keys and gates.

The themes are the sheep's four lands, so that both families' maps of one land look alike.
"""

from functools import partial

from levels.joins import DOWN, LEFT, RIGHT, UP
from levels.rabbit import tiles
from levels.tmx import TILE

from ..kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STONE, TEAL, THIN, VIOLET, WHITE, WOOD, WOOL
from ..kit.palette import Tone, mix
from ..kit.shapes import cloud, cord, mass, oval, rounded, sparkle, star
from ..kit.sheet import Grid, Picture
from ..kit.svg import at, circle, ellipse, group, path, rect, stroke
from ..worlds import ground, harvest, items, props, specials
from ..worlds.desert import DESERT
from ..worlds.meadow import MEADOW
from ..worlds.motifs import BOULDER, dots, line, shine, spread
from ..worlds.snow import SNOWFIELD
from ..worlds.sweets import SWEETS
from .sheets import FOLDER

THEMES = (MEADOW, DESERT, SNOWFIELD, SWEETS)
_CELL = Grid(TILE, TILE)
_STATUS_TONES = {"fast": BLUE, "slow": VIOLET, "dash": ORANGE, "stuck": TEAL}
_PATTERN_MARKS = {
    "front": "M-3 0H3M1-2L3 0L1 2",
    "4dir": "M-3 0H3M0-3V3",
    "sqr": "M-2.5-2.5H2.5V2.5H-2.5Z",
    "sqrL": "M-3.5-3.5H3.5V3.5H-3.5ZM-1-1H1V1H-1Z",
    "rnd_sg": "M-2.5-2h.1M2.5-1h.1M-.5 2.5h.1M1 -3h.1",
}


def _sheet(name, tile_set, drawings):
    return Picture(f"{FOLDER}/{name}", lambda: _CELL.cells(
        {tile_set.frame(tile): drawing for tile, drawing in drawings().items()}))


def _sheet_of(tile_set, drawings):
    return _sheet(tile_set.image.removesuffix(".png"), tile_set, drawings)


# The world.

def _crops(theme):
    """What a rabbit harvests in every land: carrots, radishes, cabbages and turnips. A white turnip would vanish in
    the snow, so there they grow purple."""
    turnip = VIOLET if theme is SNOWFIELD else WOOL
    return (items.root(ORANGE), items.root(PINK), items.cabbage(GREEN), items.root(turnip))


def _planted(theme, variant, crop):
    return items.furrow(theme.ground.earth, variant) + at(0, -1, crop, scale=0.84)


def _bridge(theme, rule):
    """Planks over water, laid along the way through; a one-way bridge is painted with its arrow."""
    upright = rule in "vud"
    planks = "".join(mass(rounded(28, 8, 2.5, 0, y), WOOD, depth=1.6, line=THIN) for y in (-14, -4.7, 4.7, 14))
    rails = cord("M-16-21V21M16-21V21", WOOD.shadow, 2.4)
    deck = at(0, 0, rails, planks, turn=0 if upright else 90)
    arrow = {"u": 0, "r": 90, "d": 180, "l": 270}.get(rule)
    sign = at(0, 0, path("M0-8L7-1H3V8H-3V-1H-7Z", WHITE, **THIN), turn=arrow) if arrow is not None else ""
    banks = frozenset((LEFT, RIGHT)) if upright else frozenset((UP, DOWN))  # A river runs across the way through.
    return ground.water(theme.ground, banks) + deck + sign


def _one_sided(theme, side):
    """A low hedge with an arch that only the rabbit fits through, or a bramble that only pests push through."""
    if side == "friendly":
        arch = "M-8 14V4Q-8-4 0-4T8 4V14Z"
        return props.hedge(theme, frozenset((LEFT, RIGHT)), 0) + path(arch, mix(INK, theme.ground.earth.shadow, 0.3),
                                                                       **THIN) + at(0, -12, _carrot_sign())
    thorns = "".join(at(x, y, path("M0-4L1.5 0L0 4L-1.5 0Z", mix(INK, RED.shadow, 0.3)), turn=turn)
                     for x, y, turn in ((-10, -6, 30), (8, -9, -40), (12, 6, 70), (-6, 9, -20), (0, -1, 10)))
    bramble = mass(cloud(17, 13, 9, 0.4), Tone("#b487c9", "#8c5fa8", "#5f3f7f"), thorns, depth=3)
    return props.shadow(theme.ground, 15, 18, 5) + at(0, 2, bramble)


def _carrot_sign():
    return (mass(rounded(16, 9, 3), WOOD, depth=1.4, line=THIN)
            + at(0, 0, path("M-5 0Q0-2.5 5 0Q0 2.5-5 0Z", ORANGE.base, **THIN), turn=-15))


def world_drawings(theme):
    """By tile id."""
    return {
        **{tile: _planted(theme, tile, crop) for tile, crop in zip(tiles.CROPS, _crops(theme), strict=True)},
        **{tile: ground.lawn(theme.ground, theme.ground.plain, variant) for variant, tile in enumerate(tiles.GROUND)},
        **{tile: ground.lush(theme.ground, corners) for corners, tile in tiles.LUSH.items()},
        **{tile: props.hedge(theme, join, tile) for join, tile in tiles.HEDGE.items()},
        **{tile: ground.water(theme.ground, join) for join, tile in tiles.WATER.items()},
        **{tile: _bridge(theme, rule) for rule, tile in tiles.BRIDGES.items()},
        **{tile: _one_sided(theme, side) for side, tile in tiles.ONE_SIDED.items()},
    }


# The items.

def _badge(tone, mark):
    """A round token in a crop's corner that tells what else eating it does."""
    return at(11, -11, mass(oval(6.5, 6.5), tone, depth=1.4, line=THIN), path(mark, **stroke(WHITE, 1.8)))


def _status_mark(kind):
    return {"fast": "M1-4L-2 0.5H2L-1 4", "slow": "M-3 2Q-3-3 1-3Q4-3 3 0Q2 2 0 1", "dash": "M-3-3L0 0L-3 3M1-3L4 0L1 3",
            "stuck": "M-3-1Q0 3 3-1M0 1V4"}[kind]


def _special_crop(theme, variant, crop, badge):
    return _planted(theme, variant, crop) + badge


def _golden(theme):
    crop = items.root(GOLD) + sparkle(-8, -8, 3.5) + sparkle(9, 4, 2.5)
    return _planted(theme, 3, crop)


def _grower(theme, pattern):
    sprouts = spread(items.root(GREEN), (0, 0, 0.8))
    return _planted(theme, 5, sprouts) + _badge(GREEN, _PATTERN_MARKS[pattern])


def _sucker(theme, pattern):
    swirl = line("M0 0A3 3 0 1 1 5 1A6 6 0 1 1-4 7", WHITE, 1.6)
    return _planted(theme, 6, items.cabbage(TEAL) + at(-4, 1, swirl, scale=0.7)) + _badge(TEAL, _PATTERN_MARKS[pattern])


def _star_dot(tone):
    seed = mass(oval(7, 7, y=2), tone, depth=1.6, line=THIN) + path(star(3.8, 1.7), WHITE, opacity=0.9)
    return at(0, 0, ellipse(0, 10, 9, 3, INK, opacity=0.12), seed)


def _star_head(tone, state):
    """Idle, a bud; lit, open and glowing; spent, open and faded, but still a crop to eat."""
    if state == "lit":
        halo = circle(0, 0, 17, tone.light, opacity=0.45)
        return halo + mass(star(15, 7), tone, depth=2.4) + sparkle(-11, -12, 3.5) + sparkle(12, 9, 3)
    if state == "spent":
        faded = Tone(mix(tone.light, STONE.light), mix(tone.base, STONE.base), mix(tone.shadow, STONE.shadow))
        return ellipse(0, 12, 12, 3.5, INK, opacity=0.12) + at(0, 1, mass(star(13, 6.5), faded, depth=2), turn=12)
    bud = mass(star(12, 7.5), tone, depth=2.2) + circle(0, 0, 3.5, WHITE, opacity=0.85)
    return ellipse(0, 12, 12, 3.5, INK, opacity=0.15) + bud


def item_drawings(theme):
    """By tile id."""
    pairs = specials.PAIR_TONES
    return {
        tiles.BONUS: _golden(theme),
        **{tile: _special_crop(theme, tile, items.root(ORANGE), _badge(_STATUS_TONES[kind], _status_mark(kind)))
           for kind, tile in tiles.STATUS_CROPS.items()},
        **{tile: _grower(theme, pattern) for pattern, tile in tiles.GROWERS.items()},
        **{tile: _sucker(theme, pattern) for pattern, tile in tiles.SUCKERS.items()},
        **{tile: items.furrow(theme.ground.earth, tile) + items.fruit_plant(fruits)
           for fruits, tile in tiles.MULTI.items()},
        **{tile: _star_dot(pairs[pair - 1]) for pair, tile in tiles.STAR_DOTS.items()},
        **{tile + step: _star_head(pairs[pair - 1], state) for pair, tile in tiles.STAR_HEADS.items()
           for step, state in enumerate(("idle", "lit", "spent"))},
        **{tile: harvest.status_tiles()[name] for name, tile in (
            ("getCharge", tiles.CHARGE), ("getStop", tiles.STOP), ("getDash", tiles.DASH), ("getSlime", tiles.SLIME),
            ("getShield", tiles.SHIELD), ("getJump", tiles.JUMP), ("getSlip", tiles.SLIP), ("getWeb", tiles.WEB),
            ("getPoison", tiles.POISON))},
        **{tile: harvest.lit_tiles()[name] for name, tile in (
            ("getCharge", tiles.CHARGE_LIT), ("getShield", tiles.SHIELD_LIT), ("getJump", tiles.JUMP_LIT))},
        **{tile: harvest.force(way) for way, tile in tiles.FORCE.items()},
        **{tile: harvest.turning(way) for way, tile in tiles.TURNING_FORCE.items()},
        **{tile: harvest.warp(pairs[pair - 1]) for pair, tile in tiles.WARPS.items()},
        **{tile: harvest.obstacles()[name] for name, tile in (("getBlock", tiles.BLOCK), ("getRock", tiles.ROCK),
                                                              ("getMud", tiles.MUD))},
        **{tile: harvest.power_ups()[name] for name, tile in tiles.POWER_UPS.items()},
    }


# What only the level editor shows.

_MARKER_TONES = {"respawn": BLUE, "hostile": RED, "subPair": VIOLET, "cmdmv": TEAL, "dlfFacing": GREEN,
                 "starAngle": GOLD}


def _marker(name, value):
    return specials.marker(name, value, _MARKER_TONES[name])


def _intruder_marker(kind, level):
    return _marker("hostile", kind.removesuffix("S")[:6]) + dots(WHITE, 1.6, *((-6 + 6 * index, 13)
                                                                              for index in range(level)))


def marker_drawings():
    return {
        tiles.RABBIT_START: _marker("respawn", "rabbit"),
        **{tile: _intruder_marker(kind, level) for (kind, level), tile in tiles.INTRUDER_STARTS.items()},
        **{tile: _marker("subPair", str(number)) for number, tile in tiles.SUB_PAIRS.items()},
        **{tile: _marker("cmdmv", command) for command, tile in tiles.COMMANDS.items()},
        **{tile: _marker("dlfFacing", way) for way, tile in tiles.FACINGS.items()},
        **{tile: _marker("starAngle", angle) for angle, tile in tiles.STAR_ANGLES.items()},
    }


def _special_drawings():
    pairs = specials.PAIR_TONES
    return {**{tile: specials.key(pairs[pair - 1]) for pair, tile in tiles.KEYS.items()},
            **{tile: specials.gate(pairs[pair - 1]) for pair, tile in tiles.GATES.items()}}


def _themed(number, theme):
    """The sheets of theme `number`: the maps name those of the first, and the game swaps them."""
    return (_sheet(f"TVNxorshWD_Tbak_wld{number}", tiles.WORLD, partial(world_drawings, theme)),
            _sheet(f"TVNxorshWD_Tbak_itm{number}", tiles.ITEMS, partial(item_drawings, theme)))


PICTURES = [_sheet_of(tiles.MARKERS, marker_drawings), _sheet_of(tiles.SPECIALS, _special_drawings),
            *(sheet for number, theme in enumerate(THEMES, 1) for sheet in _themed(number, theme))]
