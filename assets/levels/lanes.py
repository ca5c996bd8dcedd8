"""Running, racing and charging: their starts, the areas that they share, and the charging mode's finish."""

import math
from functools import partial

from . import lawns, rules, sketch, strips, tiles
from .tmx import Layer, box, map_job

TOP, BOTTOM = 5, 11
LANES = range(TOP, BOTTOM + 1)
LAWN = lawns.within(lawns.rows, TOP, BOTTOM)
START_WIDTH = 16  # The game lays areas over the rest of a level map.
LOOP_WIDTH, RACE_WIDTH, FINISH_WIDTH = 64, 128, 24
LEAST_GRASS = 8  # Cells of an area: a dash's worth.
SPRIG_SHARE = 0.08  # Of the open cells in the lanes,
CLUMP_SHARE = 0.6  # and of those near the middles of the clumps,
CLUMPS, CLUMP_RADIUS = 3, 1.5  # a few a section, in cells.
WEAR = ("across", "patch", "patch", "paved", "patch", None)  # What wears the lawn of a section, by lot.

PLAYER_COLUMN = 2  # In a race.
RIVALS = ((3, 6), (3, 10), (4, 7), (4, 9), (5, 5))
LAP_COLUMN, REARM_COLUMN = 7, 13
LONGEST_KNOCK = 3  # Columns. It must not carry a racer from the re-arming line back over the lap line.
FINISH_COLUMN = 4
FINISH_VERGE = ("........",
                ".H_..T_.",
                "*__**__*",
                "++++++++")

MARKED = {sketch.HEDGE: (sketch.HEDGE, "keep", "prop"), sketch.WATER: (sketch.WATER, "keep", "prop"),
          sketch.OBSTACLE: (sketch.OBSTACLE, "keep", "prop"), "x": (sketch.OBSTACLE, "none", "prop"),
          "?": (sketch.OBSTACLE, "random", "prop"), "w": (sketch.OPEN, "respawn", "wolf")}
AREAS = sketch.read("lanes")


def _course(name, width):
    return strips.strip(name, width, LAWN, TOP, BOTTOM)


def _column(x):
    return box(x, 1, x, strips.HEIGHT)


def _dress(field, left=1):
    """Worn tracks, paving and clumps of sprigs among the lanes, from column `left` on. All of it lies on the ground
    or beneath the runners, so that the course plays as it would bare. Tall grass would look like the grass that
    racers and rockets eat, and the game spares flower beds from its own scattering, which would change its draws of
    chance."""
    for start in range(left, field.width + 1, strips.SECTION):
        columns = range(start, min(start + strips.SECTION, field.width + 1))
        _wear(field, columns, field.chance.choice(WEAR))
        centres = [(field.chance.choice(columns), field.chance.choice(LANES)) for _ in range(CLUMPS)]
        for cell in field.cells_of(sketch.OPEN):
            if cell[0] in columns and cell[1] in LANES and field.chance.random() < _sprig_share(cell, centres):
                field.fill([cell], sketch.SPRIGS)


def _sprig_share(cell, centres):
    return CLUMP_SHARE if any(math.dist(cell, centre) <= CLUMP_RADIUS for centre in centres) else SPRIG_SHARE


def _wear(field, columns, kind):
    """Bare ground where feet or carts have worn the lawn: a track across the lanes, a patch along one, or a paved
    crossing. Only open ground is worn; the paths run on beneath the obstacles that stand in them."""
    x = field.chance.choice(columns[1:-1] or columns)
    y = field.chance.choice(LANES)
    if kind == "across":
        cells = box(x, TOP, x, BOTTOM)
    elif kind == "patch":
        cells = box(x - 1, y, x + 1, min(y + 1, BOTTOM))
    elif kind == "paved":
        cells = box(x - 1, TOP, x, BOTTOM)
    else:
        return
    open_ground = set(field.cells_of(sketch.OPEN))
    field.fill([cell for cell in cells if cell[0] in columns and cell in open_ground],
               sketch.PAVING if kind == "paved" else sketch.PATH)


def area(number):
    field = _course(f"lanes {number}", strips.SECTION)
    field.paste(AREAS[number - 1], 1, TOP)
    for character, meaning in MARKED.items():
        field.resolve(character, *meaning)
    _dress(field)
    return field.to_map()


def running_start():
    field = _course("running", LOOP_WIDTH)
    field.fill(box(1, 7, 3, 9) + box(4, 8, 13, 8), sketch.PATH)
    field.fill(box(6, TOP, 9, TOP) + box(13, BOTTOM, 15, BOTTOM), sketch.FLOWERS)
    _dress(field)
    return field.to_map()


def charging_start():
    """The grass straight ahead fills the meter, which shows a new player what grass is for."""
    field = _course("charging", LOOP_WIDTH)
    field.fill(box(1, 7, 3, 9), sketch.PAVING)
    field.fill(box(6, 8, 14, 8) + box(9, 6, 14, 6) + box(9, 10, 14, 10), sketch.GRASS)
    _dress(field)
    return field.to_map()


def racing_start():
    field = _course("racing", RACE_WIDTH)
    field.fill(box(2, TOP, REARM_COLUMN, BOTTOM), sketch.PATH)
    field.mark(RIVALS, "respawn", "sheep")
    field.mark(_column(REARM_COLUMN), "cmdmv", "r")
    return _with_finish_line(field, LAP_COLUMN)


def charging_finish():
    field = _course("finish", FINISH_WIDTH)
    field.fill(box(2, TOP, 14, BOTTOM), sketch.PATH)
    field.fill(box(16, TOP, 22, TOP) + box(16, BOTTOM, 22, BOTTOM), sketch.FLOWERS)
    return _with_finish_line(field, FINISH_COLUMN)


def _with_finish_line(field, x):
    """Flags stand in a plain fence on either side. The line lies on the wall layer, above scattered decorations."""
    field.paste(FINISH_VERGE, 1, TOP - len(FINISH_VERGE))
    field.paste(sketch.mirrored(FINISH_VERGE, across=True, down=True), 1, BOTTOM + 1)
    field.fill([(x, TOP - 1), (x, BOTTOM + 1)], sketch.FLAG)
    field.mark(_column(x), "cmdmv", "goal")
    tile_map = field.to_map()
    for y in LANES:
        tile_map.put(Layer.WALLS, (x, y), tiles.FINISH_LINE)
    return tile_map


def check_clear(width, tile_map):
    rules.require_size(tile_map, width, strips.HEIGHT)
    rules.require("offX" not in tile_map.properties, "offX would keep the game from editing single columns")
    rules.require_none(rules.walls(tile_map).intersection(box(1, TOP, width, BOTTOM)), "a wall in the lanes")


def check_race(tile_map):
    check_clear(RACE_WIDTH, tile_map)
    rivals = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "sheep")
    rules.require(rivals and all(PLAYER_COLUMN < x <= START_WIDTH for x, _ in rivals), "rivals must start ahead")
    lap, rearm = _line_column(tile_map, "goal"), _line_column(tile_map, "r")
    rules.require(lap + LONGEST_KNOCK < rearm <= START_WIDTH, "the re-arming line is out of place")


def check_finish(tile_map):
    check_clear(FINISH_WIDTH, tile_map)
    _line_column(tile_map, "goal")


def _line_column(tile_map, value):
    cells = tile_map.find(Layer.CHECKPOINTS, "cmdmv", value)
    rules.require(cells and cells == set(_column(min(cells)[0])), f'"{value}" must run down one whole column')
    return min(cells)[0]


def check_area(tile_map):
    rules.require_size(tile_map, strips.SECTION, strips.HEIGHT)
    rules.require(len(rules.grass(tile_map)) >= LEAST_GRASS, "too little grass")
    free = set(box(1, TOP, strips.SECTION, BOTTOM)) - rules.walls(tile_map)
    wolves = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "wolf")  # Some of them never move.
    rules.require_none({(1, y) for y in LANES} - _with_way_through(free - wolves), "no way through")
    rules.require_none({(x, y) for x, y in rules.walls(tile_map) - tile_map.find(Layer.PROP_MARKERS, "random")
                        if y in LANES and free.isdisjoint(((x, y - 1), (x, y + 1)))}, "a wall that rivals cannot dodge")
    for left_out in ("random", "none"):  # By racing, and by charging.
        standing = rules.walls(tile_map) - tile_map.find(Layer.PROP_MARKERS, left_out)
        rules.require_none(_dead_ends(standing), "a dead end")


def _dead_ends(walls):
    """The cells that a runner cannot leave, since it never turns back. A flight or a knock can end on any cell."""
    return {(x, y) for x, y in box(1, TOP, strips.SECTION, BOTTOM)
            if (x + 1, y) in walls and all(lane not in LANES or (x, lane) in walls for lane in (y - 1, y + 1))}


def _with_way_through(free):
    """The cells from which the last column can be reached. A change of lane needs the cell beside and the one ahead."""
    onward = {(x, y) for x, y in free if x == strips.SECTION}
    for x in range(strips.SECTION - 1, 0, -1):
        onward |= {(x, y) for y in LANES for lane in (y - 1, y, y + 1)
                   if {(x, y), (x, lane)} <= free and (x + 1, lane) in onward}
    return onward


JOBS = [map_job("mapYtiv1", running_start, partial(check_clear, LOOP_WIDTH)),
        map_job("mapYnuf1", charging_start, partial(check_clear, LOOP_WIDTH)),
        map_job("mapYwob1", racing_start, check_race),
        map_job("mareaYtivGoal", charging_finish, check_finish),
        *(map_job(f"mareaYtiv{number}", partial(area, number), check_area) for number in range(1, len(AREAS) + 1))]
