"""Ways to hand out tile ids and their properties."""

from .tmx import COLUMNS


def run(first, count):
    return tuple(range(first, first + count))


def keyed(first, keys):
    return {key: tile for tile, key in enumerate(keys, first)}


def block(first, width, height, empty=()):
    """A picture that spans several tiles, as {(columns, rows) from its top left: id}, less the places `empty`."""
    return {(x, y): first + x + y * COLUMNS for y in range(height) for x in range(width) if (x, y) not in empty}


def all_with(tiles, **properties):
    return {tile: properties for tile in tiles}


def extent(picture):
    """The columns and rows of a `block`."""
    return tuple(max(axis) + 1 for axis in zip(*picture))
