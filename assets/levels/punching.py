"""The punching mode: a long vegetable garden. Later areas have more holes to watch."""

from functools import partial

from . import lawns, rules, sketch, strips, tiles
from .joins import DOWN, UP, step
from .tmx import Layer, box, map_job

WIDTH = 512
START_SECTIONS = 2  # The game lays areas over the rest of the level map.
AREA_COUNT = 24
TOP, BOTTOM = 7, 11  # Between the fences. The camera cuts row 6 in half, so no mole rises there.
LOWEST_HOLE = 10
FEWEST_HOLES, MOST_HOLES = 7, 11  # Of a section.
REMOVED_SHARE = 0.45  # Of the holes, by the game.
WAVE_HOLES = 3  # What a wave needs in one section's width.
CROPS_PER_SECTION = 4
LAWN = lawns.within(lawns.checks, TOP, BOTTOM)
# Beds of bare earth in a section, as (left, top, right, bottom).
BEDS = ((), ((2, 7, 7, 10),), ((2, 7, 4, 9), (5, 9, 7, 11)), ((2, 8, 7, 9),))


def area(number):
    holes = FEWEST_HOLES + (MOST_HOLES - FEWEST_HOLES + 1) * (number - 1) // AREA_COUNT
    return _garden(f"punching {number}", strips.SECTION, BEDS[number % len(BEDS)], [holes])


def base():
    return _garden("punching", WIDTH, ((5, 7, 12, 10),), [FEWEST_HOLES] * START_SECTIONS)


def _plant(chance, holes_by_section):
    """The cells of the holes, and of the crops that grow clear of them."""
    holes, crops = [], []
    for section, count in enumerate(holes_by_section):
        left = 1 + section * strips.SECTION
        holes += _place_holes(chance, left, count)
        spare = [cell for cell in box(left, TOP, left + strips.SECTION - 1, BOTTOM)
                 if cell not in holes and step(cell, UP) not in holes]
        crops += chance.sample(spare, CROPS_PER_SECTION)
    return holes, crops


def _garden(name, width, beds, holes_by_section):
    field = strips.strip(name, width, LAWN, TOP, BOTTOM)
    for bed in beds:
        field.fill(box(*bed), sketch.PATH)
    holes, crops = _plant(field.chance, holes_by_section)
    field.mark(holes, "respawn", "molepunch")
    field.mark(crops, "random", "prop")
    tile_map = field.to_map()
    for cell in crops:
        tile_map.put(Layer.WALLS, cell, field.chance.choice(tiles.CROPS))
    for cell in holes:
        below = step(cell, DOWN)
        tile_map.put(Layer.WALLS, cell, field.chance.choice(tiles.HOLES))
        tile_map.put(Layer.ACTORS, below, tile_map.tile(Layer.GROUND, below))
    return tile_map


def _place_holes(chance, left, count):
    """On the cells of one colour of a chessboard, so that no hole lies under another's cover."""
    cells = box(left, TOP, left + strips.SECTION - 1, LOWEST_HOLE)
    return chance.sample([cell for cell in cells if lawns.checks(*cell)], count)


def check(width, sections, tile_map):
    rules.require_size(tile_map, width, strips.HEIGHT)
    holes = tile_map.find(Layer.SPAWN_MARKERS, "respawn", "molepunch")
    rules.require_none({(x, y) for x, y in holes if not TOP <= y <= LOWEST_HOLE}, "a hole out of reach")
    rules.require_none({cell for cell in holes if tile_map.tile(Layer.ACTORS, step(cell, DOWN)) not in tiles.OPAQUE},
                       "nothing hides the mole below the hole")
    rules.require_none({cell for cell in holes if tile_map.tile(Layer.ACTORS, cell)}, "a covered hole")
    for section in range(sections):
        count = sum((x - 1) // strips.SECTION == section for x, _ in holes)
        rules.require(count * (1 - REMOVED_SHARE) >= WAVE_HOLES, "too few holes")


JOBS = [map_job("mapYlaq1", base, partial(check, WIDTH, START_SECTIONS)),
        *(map_job(f"mareaYlaq{number}", partial(area, number), partial(check, strips.SECTION, 1))
          for number in range(1, AREA_COUNT + 1))]
