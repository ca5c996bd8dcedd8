"""The harvest levels: a rabbit eats every crop of a walled field while pests roam it.

The four themes share these thirty maps; the game dresses them in the theme's tiles.
"""

from functools import partial

from baker.job import Refused

from .. import rules
from ..joins import CORNERS, SIDES, area_join, step
from ..tmx import TILE, MapObject, TileMap, map_job
from . import sketch, tiles
from .sketch import CROP, GROUND, HEDGE, LUSH, START, WATER
from .tiles import Layer

STAR_SHARES = {"starPerfect": 20, "starShard": 4, "starPiece": 1}  # Twentieths of a star.
MOTION_DEFAULTS = {"mvPtn": "none", "mvAng": "0", "mvArc": "0", "mvSpd": "0", "lifeTime": "-1"}
MOST_STARS = 3
# Meadow beyond the hedge along each axis that does not wrap. The camera keeps the rabbit in the middle of the screen,
# but stops at the map's edges (see CAMERA_BOUNDS). Across, half a portrait screen's width at the smallest cell size,
# so that the rabbit stays in the middle. Down, less than half a phone's height, so that near the top or the bottom of
# its field the rabbit sees more of the field than of the meadow beyond; yet a screen three times as tall as it is wide
# still ends within the map.
MARGIN = (6, 6)


def _joined(kinds, rows, cell, kind):
    """The area join of `cell` among those of `kind`; beyond the edge counts as the same kind."""
    width, height = len(rows[0]), len(rows)

    def same(place):
        x, y = place
        return not (0 <= x < width and 0 <= y < height) or kinds(rows[y][x]) == kind

    ways = [way for way in (*SIDES, (-1, -1), (1, -1), (1, 1), (-1, 1)) if same(step(cell, way))]
    return area_join(ways)


def _kind_of(level):
    def kind(character):
        meaning = level.meaning(character) or ""
        if character == HEDGE or meaning.startswith("friendly"):
            return HEDGE
        if character == WATER or meaning.startswith("bridge"):
            return WATER
        return None

    return kind


def _lush_corners(rows):
    """By cell, the corners that lie inside a patch of deeper ground, so that a patch's rim runs through the middle of
    its outer cells. A cell with deep ground on all four sides, such as a crop set in a patch, belongs to it."""
    width, height = len(rows[0]), len(rows)
    marked = {(x, y) for y, row in enumerate(rows) for x, character in enumerate(row) if character == LUSH}
    patch = marked | {(x, y) for x in range(width) for y in range(height)
                      if all(step((x, y), way) in marked for way in SIDES)}
    corners = {}
    for x, y in patch:
        for dx, dy in CORNERS:
            if {(x + dx, y), (x, y + dy), (x + dx, y + dy)} <= patch:
                corners.setdefault((x, y), set()).add((dx, dy))
    return {cell: frozenset(inside) for cell, inside in corners.items()}


def _put_meaning(tile_map, cell, meaning):
    """What one word of a level's legend puts on the cell."""
    word, *rest = meaning.split()
    argument = rest[0] if rest else ""
    items = {"bonus": tiles.BONUS, "charge": tiles.CHARGE, "stop": tiles.STOP, "dash": tiles.DASH,
             "slime": tiles.SLIME, "shield": tiles.SHIELD, "jump": tiles.JUMP, "slip": tiles.SLIP, "web": tiles.WEB,
             "poison": tiles.POISON, "block": tiles.BLOCK, "rock": tiles.ROCK, "mud": tiles.MUD}
    if word in items:
        layer = Layer.COLLECTABLE if word == "bonus" else Layer.COLLISION
        tile_map.put(layer, cell, items[word])
    elif word == "multi":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.MULTI[int(argument)])
    elif word in ("fast", "slow", "dash-crop", "stuck"):
        tile_map.put(Layer.COLLECTABLE, cell, tiles.STATUS_CROPS[word.removesuffix("-crop")])
    elif word == "grow":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.GROWERS[argument])
    elif word == "suck":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.SUCKERS[argument])
    elif word == "force":
        tile_map.put(Layer.COLLISION, cell, tiles.FORCE[argument])
    elif word == "turn":  # "turn u" turns clockwise, "turn u back" the other way.
        tile_map.put(Layer.COLLISION, cell, tiles.TURNING_FORCE[argument])
        if len(rest) > 1:
            tile_map.put(Layer.ASSIGN_S, cell, tiles.COMMANDS[argument])
    elif word == "bridge":
        tile_map.put(Layer.COLLISION, cell, tiles.BRIDGES[argument])
    elif word in ("friendly", "hostile"):
        tile_map.put(Layer.COLLISION, cell, tiles.ONE_SIDED[word])
    elif word == "key":
        tile_map.put(Layer.COLLISION, cell, tiles.KEYS[int(argument)])
    elif word == "gate":
        tile_map.put(Layer.COLLISION, cell, tiles.GATES[int(argument)])
    elif word == "warp":  # "warp PAIR END"
        tile_map.put(Layer.COLLISION, cell, tiles.WARPS[int(argument)])
        tile_map.put(Layer.ASSIGN_S, cell, tiles.SUB_PAIRS[int(rest[1])])
    elif word == "dot":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.STAR_DOTS[int(argument)])
    elif word == "head":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.STAR_HEADS[int(argument)])
    elif word == "power":
        tile_map.put(Layer.COLLISION, cell, tiles.POWER_UPS[argument])
    elif word in tiles.INTRUDERS:  # "SlimeS 2"; facing left, "SlimeS 2 l"; and sent right, "RobotS 1 steer r".
        tile_map.put(Layer.ASSIGN_U, cell, tiles.INTRUDER_STARTS[word, int(argument or 1)])
        if rest[1:2] == ["steer"]:
            tile_map.put(Layer.ASSIGN_S, cell, tiles.COMMANDS[rest[2]])
        elif len(rest) > 1:
            tile_map.put(Layer.ASSIGN_S, cell, tiles.FACINGS[rest[1]])
    elif word == "steer":  # A turn written on the map for intruders that follow commands: "steer l", "steer turn".
        tile_map.put(Layer.ASSIGN_S, cell, tiles.COMMANDS[argument])
    elif word == "crop":
        pass
    else:
        raise Refused(f"no tile means '{meaning}'")
    if "crop" in rest or word == "crop":
        tile_map.put(Layer.COLLECTABLE, cell, tiles.CROPS[(cell[0] * 7 + cell[1] * 3) % len(tiles.CROPS)])


def _surrounded(level):
    """The level's rows in a meadow beyond a hedge along each axis that does not wrap, and how far in they lie."""
    across, down = (0 if f"wrap{axis}" in level.properties else margin for axis, margin in zip("XY", MARGIN))
    if not across and not down:
        return level.rows, (0, 0)
    width, height = len(level.rows[0]) + 2 * across, len(level.rows) + 2 * down

    def outside(x, y):
        hedge = across - 1 <= x <= width - across and down - 1 <= y <= height - down
        # Where the meadow wraps across, no pond lies at the seam, whose two sides would not meet.
        pond = (x * 7 + y * 11 + level.number * 5) % 37 < 3 and not hedge and (across or 1 < x < width - 2)
        return HEDGE if hedge else WATER if pond else GROUND

    rows = [[outside(x, y) for x in range(width)] for y in range(height)]
    for y, row in enumerate(level.rows, down):
        rows[y][across:across + len(row)] = row
    return ["".join(row) for row in rows], (across, down)


# What keeps the camera from showing beyond the map, by the axes that wrap: no edge is seen across one that does.
CAMERA_BOUNDS = {(False, False): "consCam", (True, False): "consCamY", (False, True): "consCamX"}


def build(level):
    rows, (left, top) = _surrounded(level)
    properties = {"offX": str(left), "offY": str(top)} if left or top else {}
    wraps = "wrapX" in level.properties, "wrapY" in level.properties
    if wraps in CAMERA_BOUNDS:
        properties[CAMERA_BOUNDS[wraps]] = "1"
    tile_map = TileMap(len(rows[0]), len(rows), tiles.TILE_SETS, layers=Layer, hidden=tiles.HIDDEN,
                       **(properties | level.properties))
    kind = _kind_of(level)
    lush = _lush_corners(rows)
    for y, row in enumerate(rows):
        for x, character in enumerate(row):
            cell, grid = (x + 1, y + 1), (x, y)
            variant = (x * 5 + y * 3 + (x * y) % 4) % len(tiles.GROUND)
            tile_map.put(Layer.BASE, cell, tiles.LUSH[lush[grid]] if grid in lush else tiles.GROUND[variant])
            if character == HEDGE:
                tile_map.put(Layer.COLLISION, cell, tiles.HEDGE[_joined(kind, rows, grid, HEDGE)])
            elif character == WATER:
                tile_map.put(Layer.COLLISION, cell, tiles.WATER[_joined(kind, rows, grid, WATER)])
            elif character == CROP:
                tile_map.put(Layer.COLLECTABLE, cell, tiles.CROPS[(x * 7 + y * 3) % len(tiles.CROPS)])
            elif character == START:
                tile_map.put(Layer.ASSIGN_U, cell, tiles.RABBIT_START)
            elif character not in (GROUND, LUSH):
                meaning = level.meaning(character)
                if meaning is None:
                    raise Refused(f"level {level.number}: nothing says what '{character}' is")
                _put_meaning(tile_map, cell, meaning)
    for name, (x, y), motion in level.stars:
        tile_map.objects.append(MapObject(name, (x + left - 1) * TILE, (y + top) * TILE, MOTION_DEFAULTS | motion))
    return tile_map


# The rules that the game needs a map to keep.

def _cells_with(tile_map, layer, name, value=None):
    return tile_map.find(layer, name, value)


def _prop(tile_map, layer, cell, name):
    return tile_map.properties_at(layer, cell).get(name)


def check(tile_map):
    starts = _cells_with(tile_map, Layer.ASSIGN_U, "respawn", "rabbit")
    require(len(starts) == 1, "the rabbit must have one start")
    crops = _cells_with(tile_map, Layer.COLLECTABLE, "crop")
    require(crops, "a level needs a crop")
    _check_intruders(tile_map)
    _check_warps(tile_map)
    _check_pairs(tile_map)
    _check_star_groups(tile_map)
    _check_stars(tile_map)
    start = next(iter(starts))
    require(not _blocks(tile_map, start), f"the rabbit starts on a wall at {start}")
    reached = _reachable(tile_map, start)
    _check_border(tile_map, reached)
    unreachable = crops - reached
    require(not unreachable, f"a crop that the rabbit cannot reach at {min(unreachable, default=None)}")
    _check_stars_reached(tile_map, reached)


def require(holds, rule):
    if not holds:
        raise Refused(rule)


def _blocks(tile_map, cell):
    solid = _prop(tile_map, Layer.COLLISION, cell, "solid")
    obstacle = _prop(tile_map, Layer.COLLISION, cell, "obstacle")
    return (solid is not None and solid != "friendly") or obstacle in ("getBlock", "getRock")


def _check_border(tile_map, reached):
    wraps_x, wraps_y = "wrapX" in tile_map.properties, "wrapY" in tile_map.properties
    edge = {(x, y) for x, y in tile_map.cells()
            if (not wraps_x and x in (1, tile_map.width)) or (not wraps_y and y in (1, tile_map.height))}
    require(not edge & reached, f"a gap in the border: the rabbit would walk off the map at {min(edge & reached, default=None)}")


def _check_intruders(tile_map):
    for cell in _cells_with(tile_map, Layer.ASSIGN_U, "hostile"):
        level = _prop(tile_map, Layer.ASSIGN_S, cell, "subPair") or _prop(tile_map, Layer.ASSIGN_U, cell, "diversity")
        require(level in (None, "1", "2", "3"), f"an intruder of sub-level {level} at {cell}")
        require(not _blocks(tile_map, cell), f"an intruder starts on a wall at {cell}")


def _check_warps(tile_map):
    for pair in tiles.PAIRS:
        cells = _cells_with(tile_map, Layer.COLLISION, "warpPair", str(pair))
        if not cells:
            continue
        ends = sorted(int(_prop(tile_map, Layer.ASSIGN_S, cell, "subPair") or 0) for cell in cells)
        require(ends == list(range(1, len(ends) + 1)) and len(ends) >= 2,
                 f"the warps of pair {pair} must be numbered 1 to {len(ends)}, and be two or more")


def _check_pairs(tile_map):
    for pair in tiles.PAIRS:
        gates = tile_map.find(Layer.COLLISION, "obstacle", "getGate") & tile_map.find(Layer.COLLISION, "pair", str(pair))
        keys = tile_map.find(Layer.COLLISION, "pickup", "key") & tile_map.find(Layer.COLLISION, "pair", str(pair))
        require(len(keys) >= len(gates), f"the gates of pair {pair} have too few keys")


def _check_star_groups(tile_map):
    for group in tiles.PAIRS:
        heads = _cells_with(tile_map, Layer.COLLECTABLE, "starHeadPair", str(group))
        dots = _cells_with(tile_map, Layer.COLLECTABLE, "starDotPair", str(group))
        if heads or dots:
            require(len(heads) == 2 and dots, f"star group {group} needs two heads and its dots")


def _check_stars(tile_map):
    groups = sum(1 for group in tiles.PAIRS if _cells_with(tile_map, Layer.COLLECTABLE, "starHeadPair", str(group)))
    shares = sum(STAR_SHARES[placed.name] for placed in tile_map.objects) + 20 * groups
    require(shares <= 20 * MOST_STARS, "more than three stars' worth of stars")
    for placed in tile_map.objects:
        require(set(MOTION_DEFAULTS) <= set(placed.properties), f"a star without its motion at {placed.x, placed.y}")


def _check_stars_reached(tile_map, reached):
    """A star that stands still must stand where the rabbit can go, or the level can never give all its stars."""
    for placed in tile_map.objects:
        if placed.properties["mvPtn"] == "none":
            cell = (placed.x // TILE + 1, placed.y // TILE)
            require(cell in reached, f"a star that the rabbit cannot reach at {cell}")


def _lets_through(tile_map, cell, way):
    """Whether the pipe rule of the cell, if it has one, lets a mover pass it going `way`."""
    rule = _prop(tile_map, Layer.COLLISION, cell, "pipe")
    letter = {(0, -1): "u", (0, 1): "d", (-1, 0): "l", (1, 0): "r"}[way]
    return rule is None or rule == letter or (rule == "v" and letter in "ud") or (rule == "h" and letter in "lr")


def _reachable(tile_map, start):
    """Cells that the rabbit can step to, through gates (their keys are checked apart), bridges and warps."""
    warps = rules.warps_by_pair(_cells_with(tile_map, Layer.COLLISION, "warpPair"),
                          lambda cell: _prop(tile_map, Layer.COLLISION, cell, "warpPair"))
    wraps = "wrapX" in tile_map.properties, "wrapY" in tile_map.properties

    def ways_on(cell):
        found = set()
        for way in SIDES:
            x, y = step(cell, way)
            x = (x - 1) % tile_map.width + 1 if wraps[0] else x
            y = (y - 1) % tile_map.height + 1 if wraps[1] else y
            if ((x, y) in tile_map and not _blocks(tile_map, (x, y)) and _lets_through(tile_map, cell, way)
                    and _lets_through(tile_map, (x, y), way)):
                found.add((x, y))
        pair = _prop(tile_map, Layer.COLLISION, cell, "warpPair")
        return found | warps[pair] if pair else found

    return rules.flood(start, ways_on)


LEVELS = sketch.read("harvest")
JOBS = [map_job(f"map{tiles.MODE}{number}", partial(build, level), check, folder=tiles.FOLDER)
        for number, level in sorted(LEVELS.items())]
