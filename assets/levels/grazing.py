"""The grazing mode: eight borders, and the areas that the game lays inside them."""

from functools import partial

from . import quarters, rules, sketch
from .field import Field
from .joins import neighbours
from .tmx import box, map_job

WIDTH, HEIGHT = 38, 26
BORDER = 3  # A knock throws a sheep two cells, whatever is in the way.
HIDDEN_BORDER = 2  # The camera keeps out of it.
LEAST_GRASS = 72  # Cells of an area: three stars take about 290 cells in long runs, and the other sheep eat too.

# What each border is made of: its top, sides and bottom. Behind a fence lies a hedge.
# Guests with nowhere else to go stand on the bottom, so that is never water.
BORDERS = ("+++", "###", "~++", "~~#", "#++", "~##", "+~+", "#~#")
AREA_STRIDE = 13  # Between the areas that a base shows, so that no two come from one sketch.
AREAS = sketch.read("grazing")


def area(number):
    """Guests block the way, so they are kept off the walls and out of the gaps beside them."""
    field = Field.sketched(f"grazing {number}", _sown(number))
    walls = field.cells_of(sketch.WALLS)
    field.mark({near for wall in walls for near in (wall, *neighbours(wall))}, "none", "npc")
    return field.to_map()


def base(number):
    """The menu shows a base alone, and scatters decorations over its wall layer: so it has no wide walls inside."""
    field = Field(f"grazing base {number}", WIDTH, HEIGHT)
    _lay_border(field, *BORDERS[number - 1])
    field.mark(field.cells_of(sketch.WATER), "none", "npc")
    for quarter, (x, y) in enumerate(quarters.PLACES):
        rows = _sown(number + quarter * AREA_STRIDE)
        rows = sketch.replaced(rows, dict.fromkeys(sketch.WALLS - {sketch.OBSTACLE}, sketch.FLOWERS))
        field.paste(rows, BORDER + 1 + x, BORDER + 1 + y)
    return field.to_map(offX=HIDDEN_BORDER, offY=HIDDEN_BORDER)


def _sown(number):
    """The sketch of an area with grass along its top and its left side, so that a run can go on into the next area."""
    top, *rows = quarters.graded(AREAS, number, sketch.GRASS)
    sowing = str.maketrans(sketch.OPEN, sketch.GRASS)
    return [top.translate(sowing), *(row[0].translate(sowing) + row[1:] for row in rows)]


def _lay_border(field, top, sides, bottom):
    near, right, low = BORDER, WIDTH + 1 - BORDER, HEIGHT + 1 - BORDER
    field.fill(box(1, 1, WIDTH, HEIGHT), sketch.HEDGE)
    for thing, line, strip in (
            (sides, box(near, near, near, low), box(1, 1, near, HEIGHT)),
            (sides, box(right, near, right, low), box(right, 1, WIDTH, HEIGHT)),
            (top, box(near, near, right, near), box(1, 1, WIDTH, near)),
            (bottom, box(near, low, right, low), box(1, low, WIDTH, HEIGHT))):
        if thing == sketch.FENCE:
            field.fill(set(line) - set(field.cells_of(sketch.WATER)), thing)
        else:
            field.fill(strip, thing)


def check_base(tile_map):
    rules.require_size(tile_map, WIDTH, HEIGHT)
    rules.require(tile_map.properties == {"offX": HIDDEN_BORDER, "offY": HIDDEN_BORDER}, "the areas would be misplaced")
    rules.require_closed(tile_map, BORDER)


def check_area(tile_map):
    quarters.check(tile_map)
    rules.require(len(rules.grass(tile_map)) >= LEAST_GRASS, "too little grass")


JOBS = [*(map_job(f"mapYpol{number}", partial(base, number), check_base) for number in range(1, len(BORDERS) + 1)),
        *(map_job(f"mareaYpol{number}", partial(area, number), check_area) for number in range(1, quarters.COUNT + 1))]
