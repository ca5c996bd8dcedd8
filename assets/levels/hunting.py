"""The hunting mode: open country that wraps around, with grass to hide in."""

from functools import partial

from . import quarters, rules, sketch
from .field import Field
from .joins import neighbours
from .tmx import Layer, map_job

WIDTH, HEIGHT = 2 * quarters.WIDTH, 2 * quarters.HEIGHT
JUNCTION_WAYS = 3  # On a cell with this many free neighbours, the game writes a junction over the marker.
MARKED = {"W": (sketch.GRASS, "respawn", "wolf"), "S": (sketch.GRASS, "respawn", "sheep"),
          "B": (sketch.PATH, "respawn", "bomb"), "G": (sketch.GRASS, "guard", "1")}
AREAS = sketch.read("hunting")


def area(number):
    return _marked(Field.sketched(f"hunting {number}", quarters.graded(AREAS, number, sketch.OPEN)))


def base():
    """The areas cover all of it in play; the menu shows it as it is."""
    field = Field("hunting base", WIDTH, HEIGHT)
    for number, (x, y) in enumerate(quarters.PLACES, 1):
        field.paste(quarters.graded(AREAS, number, sketch.OPEN), 1 + x, 1 + y)
    return _marked(field)


def _marked(field):
    for character, meaning in MARKED.items():
        field.resolve(character, *meaning)
    return field.to_map()


def _check_markers(tile_map):
    grass = rules.grass(tile_map)
    taken = grass | rules.walls(tile_map)
    for _, name, value in MARKED.values():
        cells = tile_map.find(Layer.SPAWN_MARKERS, name, value)
        rules.require(cells, f"no {name} {value}")
        rules.require_none(cells & rules.walls(tile_map), "a marker on a wall")
        rules.require_none({cell for cell in cells - grass if len(set(neighbours(cell)) - taken) >= JUNCTION_WAYS},
                           "a marker that a junction would overwrite")


def check_area(tile_map):
    quarters.check(tile_map)
    _check_markers(tile_map)


def check_base(tile_map):
    rules.require_size(tile_map, WIDTH, HEIGHT)
    rules.require_open_area(tile_map)
    _check_markers(tile_map)


JOBS = [map_job("mapYzam1", base, check_base),
        *(map_job(f"mareaYzam{number}", partial(area, number), check_area) for number in range(1, quarters.COUNT + 1))]
