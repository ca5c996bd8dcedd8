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
from ..worlds import ground, items, props, specials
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

def _crops():
    """What a rabbit harvests in every land: carrots, radishes, cabbages and turnips."""
    return (items.root(ORANGE), items.root(PINK), items.cabbage(GREEN), items.root(WOOL))


def _planted(theme, variant, crop):
    return items.furrow(theme.ground.earth, variant) + at(0, -2, crop, scale=0.92)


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
        **{tile: _planted(theme, tile, crop) for tile, crop in zip(tiles.CROPS, _crops(), strict=True)},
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


def _pad(tone, sign, lit=False):
    glow = circle(0, 0, 20, tone.light, opacity=0.55) if lit else ""
    return glow + specials.pad(tone, sign)


_BOLT = "M3-12L-8 2H-1L-3 12L8-3H1Z"
_ARROW = "M0-11L10 0H4.5V10H-4.5V0H-10Z"
_SHIELD = "M0-12L10-8Q10 6 0 12Q-10 6-10-8Z"
_SPRING = "M-8 8H8M-7 4L7 0L-7-4L7-8M-8-11H8"


def _arrow(way, colour=WHITE):
    return at(0, 0, path(_ARROW, colour, **THIN), turn={"u": 0, "r": 90, "d": 180, "l": 270}[way])


def _turning(way):
    circling = line("M-13 4A13 13 0 0 1 4-13", WHITE, 2, opacity=0.8) + line("M13-4A13 13 0 0 1-4 13", WHITE, 2,
                                                                               opacity=0.8)
    return _pad(TEAL, circling + at(0, 0, _arrow(way), scale=0.8))


def _puddle(tone, *marks):
    outline = "M-17 3Q-18-7-8-9Q-2-15 7-11Q18-10 17 0Q19 11 6 12Q-3 16-10 11Q-19 11-17 3Z"
    return path(outline, tone.shadow) + at(0, -1.5, path(outline, tone.base), scale=0.9) + "".join(marks)


def _web():
    threads = "".join(f"M0 0L{x} {y}" for x, y in ((-17, -17), (0, -19), (17, -17), (19, 0), (17, 17), (0, 19),
                                                     (-17, 17), (-19, 0)))
    rings = "M-6-6L0-8L6-6L8 0L6 6L0 8L-6 6L-8 0ZM-12-12L0-15L12-12L15 0L12 12L0 15L-12 12L-15 0Z"
    return path(threads + rings, **stroke(WHITE, 1.2), opacity=0.9) + path(threads + rings, **stroke(INK, 0.5))


def _warp(tone):
    rings = "".join(ellipse(0, 2, 17 - 4 * step, 12 - 3 * step, mix(tone.shadow, INK, 0.12 * step)) for step in range(4))
    return (ellipse(0, 2, 18, 13, tone.base, **THIN) + rings
            + line("M-9 2A9 7 0 0 1 9 0", tone.light, 1.6) + sparkle(0, 2, 3.5))


def _crate():
    boards = line("M-14-5H14M-14 5H14M-14-14L14 14", WOOD.shadow, 1.6)
    return props.shadow(MEADOW.ground, 16, 17, 4) + mass(rounded(30, 30, 3), WOOD, boards, depth=3)


def _rock():
    return props.shadow(MEADOW.ground, 15, 17, 4.5) + at(0, -1, mass(BOULDER, STONE, shine("M-8-7Q-4-11 2-11")),
                                                         scale=0.95)


def _mud():
    earth = Tone("#b58a64", "#8e6448", "#6b4838")
    return _puddle(earth, dots(earth.shadow, 1.6, (-6, -2), (5, 3), (9, -4)), shine("M-8-4Q-4-7 0-6", 1.4))


def _bubble(drawing, tone):
    return mass(oval(17, 17), Tone(mix(tone.light, WHITE, 0.5), tone.light, tone.base), depth=2.5) + drawing


def _roller():
    boot = mass("M-9-10H1V2H9Q11 2 11 6H-9Z", RED, depth=1.6, line=THIN)
    wheels = spread(mass(oval(3, 3), STONE, depth=0.8, line=THIN), (-6, 9), (6, 9))
    return _bubble(at(0, -1, boot, wheels), BLUE)


def _punch():
    glove = mass("M-8-4Q-8-12 2-11Q11-10 10 0Q9 8 2 8H-6Q-9 8-9 4Z", RED, depth=1.8, line=THIN)
    cuff = mass(rounded(9, 9, 2, -10, 4), WOOL, depth=1, line=THIN)
    return _bubble(at(1, 0, cuff, glove), GOLD)


def _vine():
    stem = cord("M-6 11Q-9 0 0-3Q9-6 5-13", GREEN.base, 2.6)
    leaves = spread(mass("M0 0Q4-6 9-3Q6 3 0 0Z", GREEN, depth=1, line=THIN), (-3, 3), (2, -5, 1, 180))
    return _bubble(stem + leaves, GREEN)


def _rusher():
    horn = "M6-9Q12-11 11-4M-6-9Q-12-11-11-4"
    face = mass("M-9-6Q-9-11 0-11T9-6V4Q9 10 0 10T-9 4Z", WOOD, depth=1.8, line=THIN)
    snout = mass(oval(6, 3.6, y=5), PINK, depth=0.6, line=THIN)
    return _bubble(at(0, 1, path(horn, **stroke(WOOL.shadow, 2.6)), face, snout,
                      circle(-4, -3, 1.4, INK), circle(4, -3, 1.4, INK)), ORANGE)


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
        tiles.CHARGE: _pad(BLUE, path(_BOLT, GOLD.base, **THIN)),
        tiles.CHARGE_LIT: _pad(GOLD, path(_BOLT, WHITE, **THIN), lit=True),
        **{tile: _pad(ORANGE, _arrow(way)) for way, tile in tiles.FORCE.items()},
        tiles.STOP: _pad(RED, path("M-5-9H5L9-5V5L5 9H-5L-9 5V-5Z", WHITE, **THIN)),
        **{tile: _turning(way) for way, tile in tiles.TURNING_FORCE.items()},
        tiles.DASH: _pad(ORANGE, line("M-8-7L-1 0L-8 7M0-7L7 0L0 7", WHITE, 3)),
        tiles.SLIME: _puddle(GREEN, dots(GREEN.light, 2, (-6, -2), (6, 2)), shine("M-8-4Q-4-7 0-6", 1.4)),
        tiles.SHIELD: _pad(VIOLET, path(_SHIELD, WOOL.base, **THIN)),
        tiles.SHIELD_LIT: _pad(VIOLET, path(_SHIELD, GOLD.light, **THIN), lit=True),
        tiles.JUMP: _pad(GREEN, path(_SPRING, **stroke(WHITE, 2.4))),
        tiles.JUMP_LIT: _pad(GREEN, path(_SPRING, **stroke(GOLD.light, 2.4)), lit=True),
        tiles.SLIP: _puddle(Tone("#e4f7ff", "#bfe8fb", "#8ccbe8"), shine("M-10-3Q-4-8 4-6", 2),
                            shine("M2 5Q6 3 10 4", 1.5)),
        tiles.WEB: _web(),
        tiles.POISON: _puddle(VIOLET, dots(VIOLET.light, 2.4, (-5, -3), (6, 1), (0, 5)), dots(WHITE, 1, (-5.6, -3.6))),
        **{tile: _warp(pairs[pair - 1]) for pair, tile in tiles.WARPS.items()},
        tiles.BLOCK: _crate(),
        tiles.ROCK: _rock(),
        tiles.MUD: _mud(),
        tiles.POWER_UPS["Roller"]: _roller(),
        tiles.POWER_UPS["Punch"]: _punch(),
        tiles.POWER_UPS["Vine"]: _vine(),
        tiles.POWER_UPS["Rusher"]: _rusher(),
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
